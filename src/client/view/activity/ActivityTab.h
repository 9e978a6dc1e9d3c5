#pragma once

#include "client/view/activity/ActivityHall.h"
#include "client/view/component/BaseView.h"

namespace client {

// The base of the hall's tab views: one lies beneath the strip, and the hall is its delegate.
class ActivityTab : public BaseView, public WithDelegate<ActivityHall> {
public:
  explicit ActivityTab(ActMenu menu, std::string name = {});

  ActMenu menu() const { return _menu; }

protected:
  // The strip's height; 0 once the hall has gone.
  float stripHeight() const;
  // Where the tab's content ends at the screen's foot, clear of the bottom menu and the ticker above it.
  static float footHeight();
  // Redraws the red dots of this tab and of the bottom menu's activity entry, after a claim.
  void updateTips() const;
  // The back button of a tab's own layout: the hall shows its menu again.
  static void backToHall();

private:
  ActMenu _menu;
};

}  // namespace client
