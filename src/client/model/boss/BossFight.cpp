/*
 * Sends the boss screen's requests for a fight, a revive and a ranking, and handles their replies.
 * Each request first stores its boss in a member of its own, and the reply is applied to whatever
 * boss that member then holds, so a newer request of the same kind takes over a reply still on its
 * way. An accepted fight check leads into the battle, while the revive and ranking replies change
 * the boss itself.
 */
#include "client/model/boss/BossFight.h"

#include <set>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/battle/FightCheck.h"
#include "client/model/boss/Boss.h"
#include "client/model/hub/Costs.h"
#include "client/model/player/Player.h"
#include "config/card.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/boss.pb.h"

namespace client {
namespace {

using Check = proto::FightErrorBS2CS;

constexpr int kReviveCostType = 5;

constexpr std::pair<Check::Error, const char*> kRefusals[] = {{Check::IS_IN_CD_TIME, "invalid_time"},
                                                              {Check::BOSS_IS_DEAD, "boss_is_killed"},
                                                              {Check::STAGE_CLOSE, "boss_is_close"}};

}  // namespace

BossFight::BossFight()
    : _check(this, &BossFight::onCheckBossFightResult),
      _revive(this, &BossFight::onRevived),
      _rank(this, &BossFight::onRanked) {}

void BossFight::reqBattle(std::shared_ptr<Boss> boss, bool isQuick) {
  // Stopping here leaves the former target and quick choice as they were.
  if (!player().isEnabledEnterBattle()) return;
  _target = std::move(boss);
  _isQuick = isQuick;

  proto::BossFightCheckC2S check;
  check.set_boss(_target->getId());
  _check.send(check);
}

// Every mode's check comes back as the same message: only the boss's own is answered here.
void BossFight::onCheckBossFightResult(const Check& reply) {
  if (!_target || !isCheckOf(reply, proto::PVE_BOSS)) return;

  if (reply.error() == Check::NO_ERROR_CODE) {
    navigator().go(route::Battle{fight::WorldBoss{fight::keep(reply), _target, _isQuick}});
    return;
  }
  // An error outside the table shows no message here.
  for (const auto& [error, key] : kRefusals) {
    if (error == reply.error()) prompts().toast(_tr(key), Prompts::Place::Low);
  }
}

void BossFight::revive(std::shared_ptr<Boss> boss) {
  _reviving = std::move(boss);
  proto::BossFightClearTimeC2S request;
  request.set_boss(_reviving->getId());
  _revive.send(request);
}

void BossFight::onRevived(const Revive& reply) {
  // A refusal leaves both the revive count and the cool-down as they are.
  if (reply.error() != Revive::NO_ERROR_CODE || !_reviving) return;
  _reviving->setSpeedUpCount(reply.data().relive());
  _reviving->setFrozenTime(0);
}

void BossFight::askForRanking(std::shared_ptr<Boss> boss) {
  _ranking = std::move(boss);
  proto::BossQueryRankC2S request;
  request.set_boss(_ranking->getId());
  _rank.send(request);
}

void BossFight::onRanked(const Ranking& reply) {
  if (_ranking) _ranking->updateTopPlayerRank(reply.rank());
}

// The last price holds for all later revives.
int64_t BossFight::getReliveCost(int revive) {
  const std::map<int, int64_t> costs = costsByUse(kReviveCostType);
  int64_t price = 0;
  // With prices 10, 20 and 50 for uses 1 to 3, the fifth revive costs 50. A gap in the table stops
  // the walk at the price before it, and a count below 1 gives 0.
  for (int use = 1; use <= revive && costs.contains(use); ++use) price = costs.at(use);
  return price;
}

const std::vector<int>& BossFight::getAllCardHeaderPic() {
  // Filled on the first call and kept for later ones. The set drops pictures that units share and
  // leaves the rest in ascending order.
  if (_headPictures.empty()) {
    std::set<int> pictures;
    for (const auto& unit : AllConfig::unit()) pictures.insert(unit.unit_head_pic());
    pictures.erase(0);
    _headPictures.assign(pictures.begin(), pictures.end());
  }
  return _headPictures;
}

}  // namespace client
