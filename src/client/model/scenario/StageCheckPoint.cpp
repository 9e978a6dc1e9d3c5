/*
 * Works out the state of one check point on the map from the stages it holds, afresh on each call.
 * getState is the centre: it treats guild stages apart, then looks at how many stages are passed,
 * and only for an untouched check point asks isReached whether the way to it is open.
 */
#include "client/model/scenario/StageCheckPoint.h"

#include <algorithm>

#include "client/model/guild/Guild.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"

namespace client {

using namespace StageConfig;

namespace {

bool isCurrentGuildStage(const ScenarioStage& stage) {
  const auto* instance = Guild::Instance().getGuildStageInstance();
  return instance && instance->getCurrentStageId() == stage.getStageId();
}

}  // namespace

ChapterPtr StageCheckPoint::getChapter() const { return Scenario::Instance().getChapterById(_chapterId); }

StageType StageCheckPoint::getStageType() const {
  return _stages.empty() ? StageTypeNone : _stages.back()->getStageType();
}

int StageCheckPoint::getReqLevel() const {
  return _stages.empty() ? 0 : _stages.front()->getRequiredCharLevel();
}

int StageCheckPoint::getGrade() const {
  return static_cast<int>(std::ranges::count_if(_stages, &ScenarioStage::getIsPassed));
}

CheckPointState StageCheckPoint::getState() const {
  // Also guards the front() calls here and in isReached, which relies on at least one stage.
  if (_stages.empty()) return CheckPointStateClose;
  // For guild stages only the guild's current one is open; passes are not looked at, so such a
  // check point never counts as beaten.
  if (_stages.front()->getStageType() == StageTypeGuild) {
    return isCurrentGuildStage(*_stages.front()) ? CheckPointStateOpen : CheckPointStateClose;
  }
  if (const int grade = getGrade())
    return grade == getMaxGrade() ? CheckPointStateFinished : CheckPointStateInProgress;
  return isReached() ? CheckPointStateOpen : CheckPointStateClose;
}

bool StageCheckPoint::isBeaten() const {
  const auto state = getState();
  return state == CheckPointStateInProgress || state == CheckPointStateFinished;
}

bool StageCheckPoint::isReached() const {
  const auto preStage = _stages.front()->getPreStage();
  // A stage without a predecessor is reached at any player level.
  if (!preStage) return true;
  if (!preStage->getIsPassed() || player().getLevel() < getReqLevel()) return false;
  if (getStageType() != StageTypeNormalHide) return true;
  // A hidden check point also needs every main one of the normal track to be finished, not merely
  // beaten. Those are never hidden themselves, so the calls to getState do not come back to this
  // line.
  return std::ranges::all_of(getChapter()->getMainCheckPoints(false),
                             [](const auto& point) { return point->getState() == CheckPointStateFinished; });
}

}  // namespace client
