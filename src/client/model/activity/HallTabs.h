#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/model/activity/ActMenu.h"

namespace client {

// One cell of the activity hall's strip.
struct HallTab {
  ActMenu menu;
  std::string picture;
  std::optional<std::string> badge = {};
};

// The tabs that the hall shows now, in strip order: those of events that run, and of rebates that are
// offered.
std::vector<HallTab> getMenusArray();
// The tab's position from 1 in a list built now; 1 when it is not there.
int getArrayIndexByMenuId(ActMenu menu);
// Whether the tab has something to claim.
bool hasHallTip(ActMenu menu);

}  // namespace client
