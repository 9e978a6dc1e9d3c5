// The campaign's three exchanges with the server: the fight check, the purchase of tries and the sweep.

#include <algorithm>
#include <stdexcept>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Requests.h"
#include "client/model/battle/FightCheck.h"
#include "client/model/battle/ShownBattle.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/AnotherTry.h"
#include "client/model/scenario/BuyTryRefusal.h"
#include "client/model/scenario/Scenario.h"
#include "config/vip.pb.h"

namespace client {

using namespace StageConfig;

namespace {

// Walks the whole elite track in order, hidden check points included.
std::vector<StagePtr> passedEliteStages(const ScenarioChapter& chapter) {
  std::vector<StagePtr> stages;
  for (const auto& point : chapter.getEliteCheckPoints()) {
    std::ranges::copy_if(point->getStages(), std::back_inserter(stages), &ScenarioStage::getIsPassed);
  }
  return stages;
}

}  // namespace

// Tries are tested before stamina, so a stage short of both brings up only the offer of a try. At
// a cost of 6, a spirit of 5 is refused and 6 is enough.
bool Scenario::isStageCanFightNow(const StagePtr& stage) {
  if (stage->getLeftTimesToday() == 0) {
    offerAnotherTry(stage);
    return false;
  }
  if (player().getSpirit() < stage->getCost()) {
    prompts().offerSpirit();
    return false;
  }
  return true;
}

void Scenario::offerAnotherTry(const StagePtr& stage) {
  // The callback shares ownership of the stage, so the stage outlives a login that happens before
  // the player answers. A balance equal to the price is enough. The request keeps its default of a
  // single purchase, so success leads on to the fight.
  askToBuyTry(*stage, *this, [this, stage](int price) {
    if (player().getMoney() < price) return prompts().alert(_tr("not enough money"));
    reqForcibleBuyStage({stage});
  });
}

// Makes the stage current and gives its present record, which a login may have replaced since it was handed
// out.
StagePtr Scenario::aimAt(const StagePtr& held) {
  StagePtr stage = ensureStage(held->getStageId());
  checkStageAutoNextChapterEnabled(*stage);
  setCurrentStage(stage);
  return stage;
}

void Scenario::reqPVEFightCheck(const StagePtr& stage) {
  // Remembered before the request goes out, because onFightCheckResult takes the stage from here
  // and not from the reply.
  _stage = aimAt(stage);
  proto::FightReqCheckCS2BS request;
  *request.mutable_map() = stageFightMap(_stage->getStageId(), proto::PVE_NORMAL);
  _fightCheck.send(request);
}

void Scenario::onFightCheckResult(const proto::FightErrorBS2CS& reply) {
  if (!isCheckAccepted(reply, proto::PVE_NORMAL) || !_stage) return;
  const fight::Stage fight{fight::keep(reply), _stage};
  // A battle already on show takes the new fight itself; otherwise the listeners of fightAccepted
  // receive it.
  if (auto* battle = ShownBattle::find())
    battle->start(fight);
  else
    _fightAccepted.emit(fight);
}

void Scenario::reqForcibleBuyStage(const std::vector<StagePtr>& stages, bool isSingle) {
  if (stages.empty()) throw std::invalid_argument("there is no stage to buy a try for");
  // Tells onForcibleBuyStageResult whether success leads to a fight or to another offer of the
  // sweep.
  _isSingleBuy = isSingle;
  proto::ReqForcibleBuyStage request;
  for (const auto& stage : stages) request.add_stage_id(stage->getStageId());
  _buyTries.send(request);
}

void Scenario::reqForcibleBuyMultiStages(const std::vector<StagePtr>& stages) {
  reqForcibleBuyStage(stages, false);
  // An empty list has thrown by now, so it never replaces the stages kept here for
  // offerEliteSweepAgain.
  _stagesToBuy = stages;
}

void Scenario::onForcibleBuyStageResult(const proto::ReqForcibleBuyStageResult& reply) {
  if (reply.result() == proto::BuyTry::success) {
    package().parseClientSyncMsg(reply.client_sync());
    // A single purchase starts its fight only after the reply's block has been handed to the
    // package, and returns before the toast.
    if (_isSingleBuy) return fightBoughtStage(reply);
    prompts().toast(_tr("buy_success"));
  } else {
    toastBuyTryRefusal(reply.result(), Prompts::Place::Centre);
  }
  // Purchases for a sweep come here after success and refusal alike; a refused single purchase
  // ends with its toast.
  if (!_isSingleBuy) offerEliteSweepAgain();
}

void Scenario::fightBoughtStage(const proto::ReqForcibleBuyStageResult& reply) {
  // Only the first id of the reply matters. An empty list or an unknown id ends the exchange
  // without a fight.
  const StagePtr stage = reply.stage_id().empty() ? nullptr : getStageById(reply.stage_id(0));
  // A guild stage has a fight check of its own, which the player starts again.
  if (stage && stage->getStageType() != StageTypeGuild) reqPVEFightCheck(stage);
}

void Scenario::offerEliteSweepAgain() {
  // The first stage decides the chapter for the whole purchase. The local pointer keeps that
  // chapter alive while the listeners use the raw one.
  const ChapterPtr chapter =
      _stagesToBuy.empty() ? nullptr : getChapterById(_stagesToBuy.front()->getStageChapterId());
  _eliteTriesBought.emit(chapter.get());
}

std::vector<StagePtr> Scenario::getEliteStagesToHookByChapter(const ScenarioChapter& chapter) const {
  std::vector<StagePtr> sweeps;
  for (const auto& stage : passedEliteStages(chapter)) {
    // A stage with 3 tries left is added three times, one with 0 not at all. The clamp matters
    // because a negative number would turn into a huge unsigned count.
    sweeps.insert(sweeps.end(), std::max(stage->getLeftTimesToday(), 0), stage);
  }
  return sweeps;
}

std::vector<StagePtr> Scenario::getEliteStagesToBuyByChapter(const ScenarioChapter& chapter) const {
  auto stages = passedEliteStages(chapter);
  std::erase_if(stages, [](const auto& stage) { return !stage->getIsCanBuyToday().canBuy; });
  return stages;
}

int Scenario::getVipFreeQuickFightCount() const {
  const auto* vip = AllConfig::vipinitdata().find(player().getVipLevelId());
  if (!vip) throw std::runtime_error("VipInitData Error");
  // With an allowance of 10, 4 sweeps used leave 6, and 12 used give 0 instead of -2.
  return std::max(vip->quick_stage() - _quickFightCount, 0);
}

int Scenario::getMaxQuickFightCountToday(const ScenarioStage& stage) const {
  const int sweeps = getVipFreeQuickFightCount() + package().getPropsNumByConfigId(HookTicketConfigId);
  // With 6 free sweeps, 4 tickets, a spirit of 45 and a cost of 6, the result is min(10, 7) = 7. A
  // stage without a cost is limited by sweeps alone, which also avoids dividing by zero.
  return stage.getCost() > 0 ? std::min<int>(sweeps, player().getSpirit() / stage.getCost()) : sweeps;
}

void Scenario::reqQuickFight(const StagePtr& stage, int count) {
  proto::QuickFightInstanceC2S request;
  request.set_instance(aimAt(stage)->getStageId());
  request.set_count(count);
  request.set_item_id(HookTicketConfigId);
  _sweep.send(request);
}

void Scenario::onQuickFightResult(const proto::QuickFightInstanceResultS2C& reply) {
  if (reply.error() == proto::QuickFightInstanceResultS2C::QUICK_ITEM_LIMIT) {
    _sweepsReset.emit();
    prompts().toast(_tr("not_enough_hook_ticket"));
  }
  // The ticket shortage handled above leaves here too; other errors end without a message.
  if (reply.error() != proto::QuickFightInstanceResultS2C::NO_ERROR_CODE) return;
  for (const auto& sweep : reply.client()) {
    // The order matters: the stage records are brought up to date first, then listeners see the
    // block while the package still holds the old amounts, and only then does the package apply
    // it.
    parseClientSync(sweep);
    _swept.emit(sweep);
    package().parseClientSyncMsg(sweep);
  }
}

}  // namespace client
