/*
 * Maps each fight type to the screen its mode is started from, and goes back there.
 */
#include "client/model/battle/FightExit.h"

#include "client/model/WayBack.h"

namespace client {

void leaveFight(proto::FightType type, bool isChallenge) {
  // There is no default case, so a new fight type needs its own line here; without one the call
  // does nothing. Only the expedition's route uses `isChallenge`.
  switch (type) {
    case proto::PVE_NORMAL: return goBackTo(route::Scenario{});
    case proto::PVE_ACTIVITY: return goBackTo(route::ActivityStage{});
    case proto::PVE_BOSS: return goBackTo(route::Activity{.menu = ActMenu::BOSS, .backToBossFight = true});
    case proto::PVE_GUILD: return goBackTo(route::Guild{});
    case proto::PVE_BABLE: return goBackTo(route::Tower{});
    case proto::PVP_NORMAL: return goBackTo(route::Expedition{isChallenge});
    case proto::PVP_REAL_TIME: return goBackTo(route::Arena{});
    case proto::PVP_RANK_MATCH: return goBackTo(route::RankMatch{});
    case proto::FIGHT_TYPE_UNKNOWN: return goBackTo(route::Home{});
  }
}

}  // namespace client
