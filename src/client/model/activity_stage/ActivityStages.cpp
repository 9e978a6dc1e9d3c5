/*
 * Keeps the check points on offer, runs the fight check for a chosen stage and buys further tries.
 * A fight request remembers its stage and check point, so that the check can be repeated and its
 * reply joined to the stage. A purchase may lead straight into a fight: its reply then goes
 * through fightBoughtStage into the same check as a direct challenge.
 */
#include "client/model/activity_stage/ActivityStages.h"

#include <utility>

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/model/Requests.h"
#include "client/model/battle/FightCheck.h"
#include "client/model/battle/ShownBattle.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/BuyTryRefusal.h"
#include "client/model/scenario/Scenario.h"
#include "config/campaign.pb.h"

namespace client {

namespace {

constexpr int kWeeklySets = 4;
// Rows with this stage_type are taken whatever the week's set is.
constexpr int kEveryWeek = 0;

}  // namespace

ActivityStages::ActivityStages()
    : _fightCheck(this, &ActivityStages::onFightCheckResult),
      _buyTries(this, &ActivityStages::onReqForcibleBuyActivityStageResult) {
  updateCheckPoints();
}

void ActivityStages::updateCheckPoints() {
  // Sets run from 1 to 4 and change with the week: week 13 gives 13 % 4 + 1 = 2.
  const int set = Clock::Instance().getCurServerTimeAsTable().weekOfYear() % kWeeklySets + 1;
  _checkPoints.clear();
  for (const auto& row : AllConfig::activity_stage()) {
    if (row.stage_type() != set && row.stage_type() != kEveryWeek) continue;
    auto point = std::make_shared<ActivityStageCheckPoint>(row.id());
    if (point->isInDateRange()) _checkPoints[row.id()] = std::move(point);
  }

  const auto previous = std::exchange(_currentCheckPoint, nullptr);
  // The rebuild makes new objects, so the current check point is found again by its row id and
  // takes over the difficulty chosen on the old one. It becomes null when its row is no longer on
  // offer.
  if (previous) _currentCheckPoint = getCheckPointById(previous->getIndex());
  if (_currentCheckPoint)
    _currentCheckPoint->setLastSelectedDifficulty(previous->getLastSelectedDifficulty());
}

ActivityCheckPointPtr ActivityStages::getCheckPointById(int rowId) const {
  const auto found = _checkPoints.find(rowId);
  return found == _checkPoints.end() ? nullptr : found->second;
}

std::vector<ActivityCheckPointPtr> ActivityStages::getCheckPointsToChallenge() const {
  std::vector<ActivityCheckPointPtr> points;
  if (!gameData().checkSystemOpenCondition(Feature::ActivityStage, false)) return points;
  for (const auto& [id, point] : _checkPoints) {
    if (point->hasStageToChallenge()) points.push_back(point);
  }
  return points;
}

void ActivityStages::reqActivityStageFightCheck(int activityId, const StagePtr& stage) {
  // The id is put on the stage first, because the overload without arguments reads it back from
  // there.
  stage->setActivityId(activityId);
  _currentStage = stage;
  _currentCheckPoint = getCheckPointById(activityId);
  reqActivityStageFightCheck();
}

void ActivityStages::reqActivityStageFightCheck() {
  if (!_currentStage) return;
  proto::ActivityFightReqCheckCS2BS request;
  *request.mutable_map() = stageFightMap(_currentStage->getStageId(), proto::PVE_ACTIVITY);
  request.set_activity_id(_currentStage->getActivityId());
  _fightCheck.send(request);
}

void ActivityStages::onFightCheckResult(const proto::FightErrorBS2CS& reply) {
  if (!isCheckAccepted(reply, proto::PVE_ACTIVITY) || !_currentStage) return;
  const fight::ActivityStage fight{fight::keep(reply), _currentStage};
  // A battle already on the screen starts this fight itself; otherwise the listeners of
  // fightAccepted receive it.
  if (auto* battle = ShownBattle::find())
    battle->start(fight);
  else
    _fightAccepted.emit(fight);
}

void ActivityStages::reqForcibleBuyActivityStage(int activityId, int stageId, bool fightAfter) {
  _fightAfterPurchase = fightAfter;
  _currentCheckPoint = getCheckPointById(activityId);
  proto::ReqForcibleBuyActivityStage request;
  request.set_activity_id(activityId);
  request.set_stage_id(stageId);
  _buyTries.send(request);
}

void ActivityStages::onReqForcibleBuyActivityStageResult(
    const proto::ReqForcibleBuyActivityStageResult& reply) {
  // Taken and cleared before the result is looked at, so a refused purchase does not leave the
  // wish to fight behind.
  const bool fightAfter = std::exchange(_fightAfterPurchase, false);
  if (reply.result() != proto::BuyTry::success)
    return toastBuyTryRefusal(reply.result(), Prompts::Place::Low);
  package().parseClientSyncMsg(reply.client_sync());
  if (fightAfter)
    fightBoughtStage(reply.activity_id(), reply.stage_id());
  else
    _triesBought.emit();
}

void ActivityStages::fightBoughtStage(int activityId, int stageId) {
  const StagePtr stage = Scenario::Instance().getStageById(stageId);
  if (!stage) return;
  // The purchase stands even when spirit is short: its sync has been applied, and just the fight
  // is held back.
  if (player().getSpirit() < stage->getCost()) return prompts().offerSpirit();
  reqActivityStageFightCheck(activityId, stage);
}

}  // namespace client
