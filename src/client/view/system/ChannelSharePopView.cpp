/*
 * Runs one popup layout with two pages: the offer, with the reward for the player's level, and the
 * result, with the coins gained. Both constructors go through showPage(), which loads the layout
 * before a label is set.
 */
#include "client/view/system/ChannelSharePopView.h"

#include "client/config/AllConfig.h"
#include "client/model/player/Player.h"
#include "client/view/system/ChannelShareView.h"
#include "config/login.pb.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr char kName[] = "ChannelSharePopView";
constexpr int kPriority = -128;

int64_t promisedReward() {
  constexpr int kCountAt = 2;
  const auto* row = AllConfig::wechat().find(player().getLevel());
  // The count is the third number of the first bonus, so the array needs at least 3 entries; a
  // missing row, no bonus or a shorter array gives 0.
  return row && row->bonus_size() > 0 && row->bonus(0).array_size() > kCountAt ? row->bonus(0).array(kCountAt)
                                                                               : 0;
}

}  // namespace

ChannelSharePopView::ChannelSharePopView(ChannelShareView& panel)
    : ModalPopup(kName, kPriority), _channelView(&panel) {
  showPage("sharePage").get<Label>("lb_text_2").setText(std::to_string(promisedReward()));
}

ChannelSharePopView::ChannelSharePopView(Result result) : ModalPopup(kName, kPriority) {
  Layout& layout = showPage("resultPage");
  layout.get<Label>("lb_text_4").setText(std::to_string(result.coin));
  // A gain of 120 reveals coinsGained, 0 reveals lb_text_5.
  layout.get(result.coin > 0 ? "coinsGained" : "lb_text_5").setVisible(true);
}

Layout& ChannelSharePopView::showPage(std::string_view page) {
  LayoutBinding binding(*this);
  binding.on("onShareClick", this, &ChannelSharePopView::onShareClick);
  Layout& layout = loadLayout(binding, "board");
  layout.get(page).setVisible(true);
  return layout;
}

void ChannelSharePopView::onShareClick() {
  close();
  // Empty on a result popup, and once the panel is gone; the click then just closes.
  if (_channelView) _channelView->share();
}

}  // namespace client
