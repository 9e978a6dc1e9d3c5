#pragma once

#include <memory>

#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "client/view/activity/ActivityBaseView.h"
#include "client/view/activity/ActivityTab.h"

namespace client {

// The activity hall: the strip of tabs along the top, and the one tab view beneath it. Switching tabs keeps
// the controller and the strip and replaces only the tab view.
class ActivityController : public BaseController, public ActivityHall {
public:
  ActivityController();

  // On a tab, which may refuse; or back on the boss's fight screen after a fight with the world boss.
  bool enter(const route::Activity& route);

  bool enterViewByIndex(ActMenu menu, bool fightNow = false) override;
  void scrollToIndex(int position);
  engine::Size getTopMenuSize() const override;
  ActivityBaseView* getBaseView() const override { return _strip.get(); }
  ActivityTab* currentTab() const { return _tab.get(); }

  void setBackToBossFightView(bool isBack) { _backToBossFight = isBack; }
  bool getBackToBossFightView() const { return _backToBossFight; }

private:
  // Shows the tab beneath the strip, building the strip on the first visit.
  void show(std::shared_ptr<ActivityTab> tab, ActMenu menu);
  void enterBossFight();

  std::shared_ptr<ActivityBaseView> _strip;
  base::Weak<ActivityTab> _tab;
  bool _backToBossFight = false;
};

}  // namespace client
