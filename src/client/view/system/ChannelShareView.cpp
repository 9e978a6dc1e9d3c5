/*
 * Shows one banner in a table and leads from it to a share and its reward. A tap opens a popup
 * that calls share(); the native bridge sends a picture and answers through onShareCallback(),
 * which either reports the share or opens the result popup at once. The report comes back through
 * onReported() with the coins gained.
 */
#include "client/view/system/ChannelShareView.h"

#include "base/Files.h"
#include "base/Random.h"
#include "client/model/player/Player.h"
#include "client/model/system/WechatShare.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/system/ChannelSharePopView.h"
#include "engine/draw/Sprite.h"
#include "engine/widget/TableView.h"
#include "shell/device/Device.h"

namespace client {
using namespace engine;
namespace {

constexpr char kBridge[] = "WeChatBridge";
constexpr Size kCellSize{643, 208};
constexpr std::array kPictures{"img/share/cao_chuan_jie_jian.png", "img/share/san_gu_mao_lu.png",
                               "img/share/san_ying_zhan_lv_bu.png"};

}  // namespace

ChannelShareView::ChannelShareView(Size canvas) : BaseView("ChannelShareView") {
  auto* table = add<TableView>(canvas);
  table->setPositionY(runningScene().getFootHeight());
  // The canvas is captured by value, as the table may fill its cell after the constructor has
  // returned.
  const auto fill = [canvas](TableCell& cell, int) {
    auto& banner = cell.reuse<Sprite>("img/settings/wechat_share_navigator.png");
    banner.setName("shareBanner");
    banner.setPosition(canvas.width / 2, kCellSize.height / 2);
  };
  table->setSource(this, {.count = [] { return 1; }, .cellSize = kCellSize, .fill = fill});
  table->cellTouched.connect(this, [this](TableCell&) { ModalPopup::open<ChannelSharePopView>(*this); });
  listen(wechatShare().reported(), &ChannelShareView::onReported);
}

void ChannelShareView::share() {
  const auto file = base::Files::Instance().fullPath(base::Random::Instance().pick(kPictures));
  // The handler is registered before the picture goes out, so that the answer finds it waiting.
  shell::device().callIos(kBridge, "registerScriptHandler", {}, {this, &ChannelShareView::onShareCallback});
  shell::device().callIos(kBridge, "sendPhotoContent", {{"filePath", file.value().string()}});
}

void ChannelShareView::onShareCallback() {
  shell::device().callIos(kBridge, "unregisterScriptHandler");
  // A share already marked as done is not reported again, and shows a result of 0 coins.
  if (player().getIsWeiXinSharedDone() == 0) return wechatShare().reportShared();
  ModalPopup::open<ChannelSharePopView>(ChannelSharePopView::Result{});
}

void ChannelShareView::onReported() {
  ModalPopup::open<ChannelSharePopView>(ChannelSharePopView::Result{wechatShare().coinsGained()});
}

}  // namespace client
