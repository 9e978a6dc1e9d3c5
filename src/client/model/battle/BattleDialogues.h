#pragma once

#include <vector>

#include "client/model/battle/BattleConfig.h"
#include "schema/AllConfig.h"

// The story lines of the stage that the player has yet to pass, in the order in which they are spoken.
namespace client {

class Battle;
class BattleCard;

using DialogueLines = std::vector<const cfg::DialogueConfig*>;

// What a card says at its first action of that kind. Nothing outside the campaign.
DialogueLines findActionDialogues(const Battle& battle, const BattleCard& card,
                                  BattleConfig::ActionType action);
// What is said after the intro battle's last event.
DialogueLines findClosingDialogues();

}  // namespace client
