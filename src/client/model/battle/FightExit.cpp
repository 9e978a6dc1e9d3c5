#include "client/model/battle/FightExit.h"

#include "client/model/Navigator.h"
#include "client/model/Routes.h"

namespace client {

void leaveFight(proto::FightType type, bool isChallenge) {
  const auto go = [](auto route) { navigator().go(route); };
  switch (type) {
    case proto::PVE_NORMAL: return go(route::Scenario{});
    case proto::PVE_ACTIVITY: return go(route::ActivityStage{});
    case proto::PVE_BOSS: return go(route::Activity{.menu = ActMenu::BOSS, .backToBossFight = true});
    case proto::PVE_GUILD: return go(route::Guild{});
    case proto::PVE_BABLE: return go(route::Tower{});
    case proto::PVP_NORMAL: return go(route::Expedition{isChallenge});
    case proto::PVP_REAL_TIME: return go(route::Arena{});
    case proto::PVP_RANK_MATCH: return go(route::RankMatch{});
    case proto::FIGHT_TYPE_UNKNOWN: return go(route::Home{});
  }
}

}  // namespace client
