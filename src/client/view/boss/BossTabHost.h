#pragma once

#include "client/model/activity/ActMenu.h"
#include "engine/scene/Geometry.h"

namespace client {

// What the boss screens ask of the hall that holds them under its tab strip.
class BossTabHost {
public:
  virtual ~BossTabHost() = default;

  // The strip's size; the boss screens stand beneath it.
  virtual engine::Size getTopMenuSize() const = 0;
  // Shows a tab: the boss list, or with the flag the fight screen of the activity model's target boss.
  virtual bool enterViewByIndex(ActMenu menu, bool fightNow) = 0;
  // Redraws the red dot of the tab.
  virtual void updateTopTip(ActMenu menu) = 0;
};

}  // namespace client
