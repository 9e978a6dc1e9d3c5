#pragma once

#include <memory>
#include <variant>

#include "client/model/package/SyncKeeper.h"
#include "schema/Messages.h"

namespace client {

class Boss;
class ScenarioStage;

// The ways in which a battle begins, each with what its mode hands to the battle controller.
namespace fight {

// A copy of a server message that outlives its dispatch.
template <class Message>
std::shared_ptr<const Message> keep(const Message& message) {
  return std::make_shared<const Message>(message);
}

// An accepted fight check.
using Check = std::shared_ptr<const proto::FightErrorBS2CS>;

struct Stage {
  Check check;
  std::shared_ptr<ScenarioStage> stage;
};

struct ActivityStage {
  Check check;
  std::shared_ptr<ScenarioStage> stage;
};

struct WorldBoss {
  Check check;
  std::shared_ptr<Boss> boss;
  bool startNow = false;
};

struct GuildStage {
  Check check;
};

struct Tower {
  Check check;
};

struct Raid {
  Check check;
  bool isChallenge = false;
};

struct RankMatch {
  Check check;
};

struct ArenaMatch {
  std::shared_ptr<const proto::PVPArenaSearchResultS2C> match;
};

// An arena fight that a disconnection decided: there is no replay, and the result shows at once.
struct ArenaForfeit {
  std::shared_ptr<const proto::PVPArenaFightResultS2C> result;
  HeldSync sync;  // Of a win; the result screen lists and applies it.
};

struct Review {
  std::shared_ptr<const proto::NormalBattleResult> record;
};

// The packaged battle that a new player watches.
struct Intro {};

// The developer's fight against the server's debug battle.
struct Local {};

// The developer's battle test screen.
struct TestView {};

}  // namespace fight

using BattleStart =
    std::variant<fight::Stage, fight::ActivityStage, fight::WorldBoss, fight::GuildStage, fight::Tower,
                 fight::Raid, fight::RankMatch, fight::ArenaMatch, fight::ArenaForfeit, fight::Review,
                 fight::Intro, fight::Local, fight::TestView>;

}  // namespace client
