#include "client/model/boss/BossFight.h"

#include <set>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Requests.h"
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

BossFight::BossFight() { net().registMsgCallback(this, &BossFight::onCheckBossFightResult); }

void BossFight::reqBattle(std::shared_ptr<Boss> boss, bool isQuick) {
  if (!player().isEnabledEnterBattle()) return;
  _target = std::move(boss);
  _isQuick = isQuick;

  proto::BossFightCheckC2S check;
  check.set_boss(_target->getId());
  sendWithSpinner(check);
}

void BossFight::onCheckBossFightResult(const Check& reply) {
  prompts().hideLoading();
  if (!_target || !isCheckOf(reply, proto::PVE_BOSS)) return;

  if (reply.error() == Check::NO_ERROR_CODE) {
    navigator().go(route::Battle{fight::WorldBoss{fight::keep(reply), _target, _isQuick}});
    return;
  }
  for (const auto& [error, key] : kRefusals) {
    if (error == reply.error()) prompts().toast(_tr(key), Prompts::Place::Low);
  }
}

// The last price holds for all later revives.
int64_t BossFight::getReliveCost(int revive) {
  const std::map<int, int64_t> costs = costsByUse(kReviveCostType);
  int64_t price = 0;
  for (int use = 1; use <= revive && costs.contains(use); ++use) price = costs.at(use);
  return price;
}

const std::vector<int>& BossFight::getAllCardHeaderPic() {
  if (_headPictures.empty()) {
    std::set<int> pictures;
    for (const auto& unit : AllConfig::unit()) pictures.insert(unit.unit_head_pic());
    pictures.erase(0);
    _headPictures.assign(pictures.begin(), pictures.end());
  }
  return _headPictures;
}

}  // namespace client
