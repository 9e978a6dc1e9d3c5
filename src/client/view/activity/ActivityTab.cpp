/*
 * Tells a hall tab how much height the strip above and the bottom menu below take, and handles the
 * way back to the hall's menu and the refresh of the tips.
 */
#include "client/view/activity/ActivityTab.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/view/activity/ActivityBaseView.h"
#include "client/view/component/bars/GameBottomBar.h"
#include "client/view/component/scene/SceneWithTopBottom.h"

namespace client {
namespace {

constexpr int kActivitiesEntry = 3;

}  // namespace

ActivityTab::ActivityTab(ActMenu menu, std::string name) : BaseView(std::move(name)), _menu(menu) {}

float ActivityTab::stripHeight() const {
  const ActivityHall* hall = getDelegate();
  return hall ? hall->getTopMenuSize().height : 0;
}

void ActivityTab::backToHall() {
  _playSnd(SFX_CLICK_BACK);
  ActivityHall::goBackView();
}

float ActivityTab::footHeight() { return runningScene().getFootHeight(); }

void ActivityTab::updateTips() const {
  // The hall or its strip may be absent, and then only that tip is skipped; the bottom entry is
  // refreshed either way, as it belongs to the running scene.
  if (const ActivityHall* hall = getDelegate()) {
    if (ActivityBaseView* strip = hall->getBaseView()) strip->updateTopTip(_menu);
  }
  runningScene().getBottomBlock().updateBottomTip(kActivitiesEntry);
}

}  // namespace client
