/*
 * Works out what a fight changed by setting the live player model beside the sync that has just
 * arrived. Each gain is the sync's total less the player's, so once the sync has been applied the
 * differences would vanish. Level, limits and percentage go through one helper for both sides,
 * which keeps them comparable.
 */
#include "client/model/battle/result/PlayerGains.h"

#include "base/Saturating.h"
#include "client/config/AllConfig.h"
#include "client/model/item/LevelCurve.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"
#include "config/player.pb.h"
#include "protocol/sync.pb.h"

namespace client {
namespace {

using level_curve::kFullPercent;

double percentOf(int level, int64_t experience) {
  const auto* row = AllConfig::charlevel().find(level);
  const auto* next = row ? AllConfig::charlevel().find(level + 1) : nullptr;
  if (experience == 0 || !next || next->exp() == 0) return 0;
  // Experience is a running total: with 1100 in all, 1000 in this level's row and 400 needed for
  // the next, the result is 25.
  return kFullPercent * static_cast<double>(base::saturatedDifference(experience, row->totalexp())) /
         next->exp();
}

PlayerGains::Standing standingAt(int level, int64_t experience) {
  // A level beyond the table keeps the top level's limit, as the friends' list counts it.
  const auto* friends = level > 0 ? AllConfig::char_friend_count().atOrBelow(level) : nullptr;
  return {level, player().getLeadShipAt(level), player().getSpirit(),
          friends ? friends->friend_max_count() : 0, percentOf(level, experience)};
}

}  // namespace

PlayerGains::PlayerGains(const proto::ClientSync& sync)
    : before(standingAt(player().getLevel(), player().getExperience())), after(before) {
  if (sync.has_common()) {
    const proto::SyncCommon& common = sync.common();
    after = standingAt(common.level(), common.experience());
    // Going from level 5 at 80 percent to level 7 at 30 turns the 30 into 230, a rise of 150
    // rather than a fall.
    after.percent += (static_cast<double>(after.level) - before.level) * kFullPercent;
    coin = base::saturatedDifference(common.coin(), player().getCoin());
    experience = base::saturatedDifference(common.experience(), player().getExperience());
    money =
        base::saturatedDifference(base::saturatedSum(common.money(), common.point()), player().getMoney());
    cardSoul = base::saturatedDifference(common.jianghun(), player().getCardSoul());
  }
  // Stamina travels outside the common part, so it is taken even when that part is absent.
  if (sync.changed_information().has_spirit()) after.spirit = sync.changed_information().spirit().current();
  // The stamina that the fight cost is not part of what a new level gives.
  if (const StagePtr& stage = Scenario::Instance().getCurrentStage())
    before.spirit = base::saturatedDifference(before.spirit, stage->getCost());
}

}  // namespace client
