/*
 * Centres the card's page in the free height of the screen and chooses one of two tips by the
 * download channel. The charge button's callback opens the shop's pay page.
 */
#include "client/view/activity/ActivityRebateCardView.h"

#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "shell/device/ChannelManager.h"

namespace client {
using namespace engine;

ActivityRebateCardView::ActivityRebateCardView(ActMenu menu) : ActivityTab(menu, "ActivityRebateCardView") {
  LayoutBinding binding(*this, "ActivityRebateCardViewCCB");
  Node* background = nullptr;
  Button* charge = nullptr;
  binding.outlet("node_content", _content)
      .outlet("bn_charge", charge)
      .outlet("sprite_bg", background)
      .outlet("sprite_tip1", _tipForStores)
      .outlet("sprite_tip2", _tipForOthers)
      .on("chargeCallback", [] { ActivityHall::goToShopPayView(); });
  addChild(Layouts::Instance().load("ActivityRebateCardView.ccbi", binding.requireEveryOutlet()));
}

void ActivityRebateCardView::onEnter() {
  ActivityTab::onEnter();
  const float top = screenSize().height - stripHeight();
  const float bottom = footHeight();
  // With a height of 1000, a strip of 100 and a foot of 80, the content stands at (900 + 80) / 2 =
  // 490.
  _content->setPositionY((top + bottom) / 2);

  // The app stores sell the card themselves; elsewhere it is bought on the recharge page. A shell that
  // names no store leaves the layout's choice.
  const std::string& channel = shell::ChannelManager::getCurrentDownloadChannel();
  if (channel.empty()) return;
  // The names must match exactly, capitals included; another spelling of a store gets the tip for
  // other channels.
  const bool isAppStore = channel == "appstore" || channel == "googlePlay";
  _tipForStores->setVisible(isAppStore);
  _tipForOthers->setVisible(!isAppStore);
}

}  // namespace client
