/*
 * Shows the rewards of a fixed drop in a strip and, on a tap of the charge button, closes and
 * opens the shop at its pay page.
 */
#include "client/view/home/popup/HomeActFirstCharge.h"

#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/hub/Drops.h"
#include "client/view/component/controls/RewardStrip.h"
#include "engine/layout/Layout.h"

namespace client {
namespace {

constexpr int kPriority = -200;
constexpr int kGiftDrop = 103040100;
constexpr int kRewardsInView = 4;

}  // namespace

HomeActFirstCharge::HomeActFirstCharge() : ModalPopup("HomeActFirstCharge", kPriority) {
  engine::LayoutBinding binding(*this);
  binding.on("onCharge", this, &HomeActFirstCharge::onCharge);
  engine::Node& strip = loadLayout(binding, "sprite_bg").get("node_list");
  // Four rewards fill the strip's width: at 400 each gets 100.
  RewardStrip::showIn(strip, getAllItemsOfDrop(kGiftDrop), touchPriority(),
                      {.width = strip.size().width / kRewardsInView});
}

void HomeActFirstCharge::onCharge() {
  // The popup closes first, and nothing after this uses its members.
  close();
  navigator().go(route::Shop{ShopCurViewType::PAY});
}

}  // namespace client
