#pragma once

#include "base/Owner.h"
#include "client/model/activity/ActMenu.h"
#include "engine/scene/Geometry.h"

namespace client {

class ActivityBaseView;

// What the hall's strip and tabs ask of the screen that holds them.
class ActivityHall {
public:
  // False when the tab is refused, and then nothing has changed.
  virtual bool enterViewByIndex(ActMenu menu, bool fightNow = false) = 0;
  // The strip's size, which the tabs keep clear; nothing before the strip is built.
  virtual engine::Size getTopMenuSize() const = 0;
  // Null before the strip is built.
  virtual ActivityBaseView* getBaseView() const = 0;

  // Where the tabs send the player.
  static void displayHomeView();
  static void goToItemView();
  static void goToCardBagView();
  static void goToEquipBagView();
  static void goToShopPayView();
  static void goBackView();
  static void gotoVipPrivilegeView();

protected:
  ~ActivityHall() = default;
};

}  // namespace client
