#pragma once

#include "client/model/activity/ActMenu.h"
#include "client/model/hub/BackStack.h"

// The ways to a screen that data describes: an entry of the back stack, or a row's jump type.
namespace client {

void goBackTo(const BackStack::Entry& entry);
void jumpTo(int jumpType, int argument);
// The campaign, at the last normal stage that the player has reached.
void goToNewestStage();
// The hall may refuse a tab; it then does not count as the current screen.
bool entryActView(ActMenu menu, bool fightNow = false);

}  // namespace client
