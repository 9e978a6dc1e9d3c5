#pragma once

#include <memory>

#include "client/model/package/SyncKeeper.h"
#include "protocol/fight_type.pb.h"
#include "schema/Messages.h"

namespace client {

// What the server said of a fight, for the result sheet.
struct BattleOutcome {
  proto::FightType fightType = proto::FIGHT_TYPE_UNKNOWN;
  // Never null; its `result` is the battle record. In the arena it is the inner result of `arenaReply`.
  std::shared_ptr<const proto::FightResult> reply;
  std::shared_ptr<const proto::PVPArenaFightResultS2C> arenaReply;
  // The reply's sync, not applied yet. Read and apply this one, never the copy inside `reply`.
  HeldSync sync;
};

}  // namespace client
