#pragma once

#include "schema/AllConfig.h"
#include "schema/Messages.h"
#include "standin/battle/Army.h"

namespace Trelvonic::Protocol {
class BattleFormation;
}

// Makes armies of players' cards and of the tables' monsters.
namespace standin {

class Player;

// `gear` is what the card wears, and `talents` what its lord has learned.
Warrior warriorOf(int unit, int level, const Properties& gear = {}, const Properties& talents = {});
// The formation must have passed `Formations::check`.
Army armyOf(Player& player, const proto::BattleFormation& formation);
Army garrisonOf(const cfg::StageConfig& stage);
// Terrain codes by cell; none for an id that is no stage.
std::map<int, int> terrainOf(int stage);

}  // namespace standin
