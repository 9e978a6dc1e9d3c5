#pragma once

#include "base/Service.h"
#include "client/model/battle/BattleStart.h"
#include "protocol/fight_type.pb.h"

namespace Trelvonic::Protocol {
class PVPArenaTarget;
}

namespace client {

// The battle on the screen. One exists from the battle controller's entry to its exit, so `find()` also tells
// whether that controller is current.
class ShownBattle : public base::Service<ShownBattle> {
public:
  virtual ~ShownBattle() = default;

  // Begins another fight on the same screen.
  virtual void start(const BattleStart& start) = 0;

  virtual proto::FightType getFightType() const = 0;
  // Whether the placing of cards is over.
  virtual bool getIsStartBattle() const = 0;

  virtual void updateArenaTargetPlayer(const proto::PVPArenaTarget& target) = 0;
  // Replays the fight, and lets the arena overlay leave. The battle holds the reply's sync for its result.
  virtual void onArenaBattleResult(const proto::PVPArenaFightResultS2C& reply) = 0;

  // What a raid's own result gave. The result screen lists and applies it; leaving the battle applies it too.
  const HeldSync& getRaidSync() const { return _raidSync; }
  void setRaidSync(HeldSync sync) { _raidSync = std::move(sync); }

private:
  HeldSync _raidSync;
};

}  // namespace client
