/*
 * Picks the poster for the build's channel and wraps it in a picture popup. Callers go through
 * create, which checks both the channel and the image, and must expect null.
 */
#include "client/view/home/popup/PopGuoqingView.h"

#include "client/view/component/controls/SpriteHelp.h"
#include "client/view/home/popup/PromotionChannel.h"

namespace client {
using namespace engine;
namespace {

constexpr Vec2 kCloseInset{40, 20};

}  // namespace

std::shared_ptr<PopGuoqingView> PopGuoqingView::create(bool closesOnOutsideTap) {
  const std::optional<bool> isStore = isAppStoreBuild();
  // This tests whether a channel is known, not its value: false still goes on, to bg1.
  if (!isStore) return nullptr;
  const SpriteFrame poster =
      createSpriteFrame(*isStore ? "img/activity/act_guoqing_bg0.png" : "img/activity/act_guoqing_bg1.png");
  return poster ? make<PopGuoqingView>(poster, closesOnOutsideTap) : nullptr;
}

PopGuoqingView::PopGuoqingView(SpriteFrame poster, bool closesOnOutsideTap)
    : PicturePopup("PopGuoqingView", std::move(poster), kCloseInset, closesOnOutsideTap) {}

}  // namespace client
