#pragma once

#include "client/view/activity/ActivityTab.h"

namespace client {

// The activity hall's arena tab: the arena's preview, whose enter button opens the arena itself.
class ArenaHallTab : public ActivityTab {
public:
  explicit ArenaHallTab(ActMenu menu);
};

}  // namespace client
