#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "client/model/Request.h"
#include "client/model/activity_stage/ActivityStageCheckPoint.h"
#include "client/model/battle/BattleStart.h"

namespace client {

// This week's activity stages, their fight check and the purchase of further tries.
class ActivityStages : public base::Service<ActivityStages>, public base::Owner {
public:
  ActivityStages();

  void updateCheckPoints();
  const std::map<int, ActivityCheckPointPtr>& getCheckPoints() const { return _checkPoints; }
  ActivityCheckPointPtr getCheckPointById(int rowId) const;
  // Those with a stage that can be fought now, by ascending id; none while the feature is closed.
  std::vector<ActivityCheckPointPtr> getCheckPointsToChallenge() const;
  bool hasStageToChallenge() const { return !getCheckPointsToChallenge().empty(); }

  void reqActivityStageFightCheck(int activityId, const StagePtr& stage);
  // For the stage of the last check.
  void reqActivityStageFightCheck();
  void reqForcibleBuyActivityStage(int activityId, int stageId, bool fightAfter);

  const ActivityCheckPointPtr& getCurrentCheckPoint() const { return _currentCheckPoint; }
  void setCurrentCheckPoint(ActivityCheckPointPtr checkPoint) { _currentCheckPoint = std::move(checkPoint); }
  const StagePtr& getCurrentStage() const { return _currentStage; }
  std::optional<double> getLastAngle() const { return _lastAngle; }
  void setLastAngle(double degrees) { _lastAngle = degrees; }
  int getActivityBuyCount() const { return _activityBuyCount; }
  void setActivityBuyCount(int count) { _activityBuyCount = count; }
  // The server has accepted a fight while no battle is shown.
  base::Signal<const fight::ActivityStage&>& fightAccepted() { return _fightAccepted; }
  // A try has been bought, and is not fought at once.
  base::Signal<>& triesBought() { return _triesBought; }

private:
  void onFightCheckResult(const proto::FightErrorBS2CS& reply);
  void onReqForcibleBuyActivityStageResult(const proto::ReqForcibleBuyActivityStageResult& reply);
  void fightBoughtStage(int activityId, int stageId);

  std::map<int, ActivityCheckPointPtr> _checkPoints;
  ActivityCheckPointPtr _currentCheckPoint;
  StagePtr _currentStage;
  std::optional<double> _lastAngle;
  int _activityBuyCount = 0;
  bool _fightAfterPurchase = false;
  Request<proto::FightErrorBS2CS> _fightCheck;
  Request<proto::ReqForcibleBuyActivityStageResult> _buyTries;
  base::Signal<const fight::ActivityStage&> _fightAccepted;
  base::Signal<> _triesBought;
};

}  // namespace client
