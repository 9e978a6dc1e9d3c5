#pragma once

#include "client/model/battle/BattleCells.h"
#include "engine/scene/Node.h"

// The moments in which one card takes over the battle screen. Each clears itself away, and gives the time for
// which the replay should hold.
namespace client {

class BattleCard;

// A leader's figure and the name of its skill, across the screen.
double showCommanderCutIn(engine::Node& screen, const BattleCard& leader, const std::string& skillName);
// The name of anybody else's skill, which slides in under the token.
double showSkillName(engine::Node& screen, engine::Vec2 token, BattleSide side, const std::string& skillName);
// The camera closes in on the fallen leader's cell, and a banner tells whose loss it is.
double showLeaderDeath(engine::Node& screen, engine::Vec2 token, engine::Vec2 cell, bool isPlayersLeader);

}  // namespace client
