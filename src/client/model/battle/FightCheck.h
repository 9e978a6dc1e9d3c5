#pragma once

#include "protocol/fight_type.pb.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class FightMap;
}

namespace client {

// The `map` of a fight check or fight request for a stage.
proto::FightMap stageFightMap(int stageId, proto::FightType type);

// Every mode hears the reply to every mode's check.
bool isCheckOf(const proto::FightErrorBS2CS& reply, proto::FightType type);
bool isCheckAccepted(const proto::FightErrorBS2CS& reply, proto::FightType type);

bool isWin(const proto::FightResult& result);

}  // namespace client
