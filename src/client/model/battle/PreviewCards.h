#pragma once

#include "client/model/battle/BattleBoard.h"
#include "client/model/player/PlayerTalents.h"
#include "protocol/fight_type.pb.h"

namespace Trelvonic::Protocol {
class FightErrorBS2CS_Info;
}

// Fills a preview with the cards of both sides, and the figures that they will fight with.
namespace client::preview {

// An enemy whose rows the tables lack is logged and left out.
void addEnemies(BattleBoard& board, const proto::FightErrorBS2CS_Info& check);
// The current attack formation, or the tower's.
void setupSelfCards(BattleBoard& board, proto::FightType type, bool isAttacker);

// A card of that unit, of its unit's troop. Null, and logged, when there is no such unit.
BattleCardPtr makeCard(int unitId);
// Shows the hit points and attack of `source`, raised by the talents.
void showStats(BattleCard& card, const Card& source, const TalentProperties& talents);
// Leaves the card a share of its hit points, in 1/10000.
void wound(BattleCard& card, int share);

}  // namespace client::preview
