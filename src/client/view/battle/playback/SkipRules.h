#pragma once

#include <string>

#include "protocol/fight_type.pb.h"
#include "schema/Messages.h"

namespace client {

class Battle;
struct BattleOutcome;

// Who may skip which replay.
namespace skip_rules {

enum class Right {
  Granted,
  AfterWait,
  Withheld,  // The player is told what would grant it.
  Never,
};

Right rightIn(const Battle& battle);
// Whether the fight's result grants it, whatever the right was.
bool isGrantedBy(const BattleOutcome& outcome);
std::string whatWouldGrant(proto::FightType type);

}  // namespace skip_rules
}  // namespace client
