#pragma once

#include "protocol/fight_type.pb.h"
#include "schema/Messages.h"

// What a battle tells the server of the player's cards. Cells always travel in the attacker's frame.
namespace client {

class Battle;
class BattleBoard;

// Saves the attacking cards as the current attack formation, or as the tower's, which needs no server.
void savePlacement(const BattleBoard& board, proto::FightType type);
// Shows the arena opponent who is coming.
void reportArenaCards(const Battle& battle);
// The request of the battle's mode.
void sendFightRequest(const Battle& battle);

}  // namespace client
