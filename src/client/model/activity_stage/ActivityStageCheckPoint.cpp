/*
 * Works out when a check point's stages open and whether one can be fought, by the server's clock.
 * The object holds little more than its row id: row() looks the config up on each use, and the
 * stages come from Scenario. hasStageToChallenge joins the parts, first the opening time, then
 * level, tries and cooldown for each difficulty.
 */
#include "client/model/activity_stage/ActivityStageCheckPoint.h"

#include <array>

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/model/activity_stage/OpenDays.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"
#include "config/campaign.pb.h"

namespace client {

using namespace StageConfig;

namespace {

base::Date serverNow() { return Clock::Instance().getCurServerTimeAsTable(); }

bool canBeFought(const ScenarioStage& stage) {
  return player().getLevel() >= stage.getRequiredCharLevel() && stage.getLeftTimesToday() > 0 &&
         ActivityStageCheckPoint::getCooldownLeft(stage) == 0;
}

}  // namespace

int64_t ActivityStageCheckPoint::getCooldownLeft(const ScenarioStage& stage) {
  if (stage.getLastEnterTime() == 0) return 0;
  const auto entry = base::Date::fromSeconds(Clock::Instance().getTime(stage.getLastEnterTime()));
  const auto now = serverNow();
  if (entry.toNumber() < now.toNumber()) return 0;
  // An entry from an earlier day has returned above, so seconds of the day can be compared.
  // Entered at 36000 with a cooldown of 600, at 36200 there are 400 left.
  return std::max<int64_t>(entry.secondOfDay() + stage.getEnterCD() - now.secondOfDay(), 0);
}

const cfg::Activity_stageConfig& ActivityStageCheckPoint::row() const {
  return AllConfig::activity_stage().at(_index);
}
const std::string& ActivityStageCheckPoint::getOpenTimeStr() const { return row().open_week_show(); }
int ActivityStageCheckPoint::getResouceId() const { return row().resource_id(); }
int ActivityStageCheckPoint::getStageNameResId() const { return row().stage_name(); }

StagePtr ActivityStageCheckPoint::getStageByDiffculty(int difficulty) const {
  const std::array stageIds{row().stage_id_eary(), row().stage_id_normal(), row().stage_id_hard(),
                            row().stage_id_higher()};
  // The array must list the ids in the order of the difficulty values, as the offset from
  // DifficultyTypeEasy is the index; at() throws outside the four.
  StagePtr stage = Scenario::Instance().getStageById(stageIds.at(difficulty - DifficultyTypeEasy));
  if (stage) stage->setActivityId(_index);
  return stage;
}

bool ActivityStageCheckPoint::isInDateRange() const {
  const int today = serverNow().toNumber();
  // The close date is itself the first day outside the range.
  return row().open_date() <= today && today < row().close_date();
}

int ActivityStageCheckPoint::getRecentValidDayOffset() const {
  const auto now = serverNow();
  // Outside its dates it never opens today.
  const bool isTodayOver = now.secondOfDay() > row().close_time() * base::kMinute || !isInDateRange();
  return daysToNextOpenDay(row().week_date(), now, isTodayOver);
}

int64_t ActivityStageCheckPoint::getLeftTime() const {
  // An open_time of 600 minutes is second 36000, so at second 35000 of an open day 1000 are left.
  // Once past it the difference is negative and becomes 0, which callers read as open. After
  // closing time the offset is at least 1, so the wait runs to a later day.
  const int64_t opening = getRecentValidDayOffset() * base::kDay + row().open_time() * base::kMinute;
  return std::max<int64_t>(opening - serverNow().secondOfDay(), 0);
}

bool ActivityStageCheckPoint::hasStageToChallenge() const {
  if (getLeftTime() > 0) return false;
  for (int difficulty = DifficultyTypeEasy; difficulty <= DifficultyTypeLegend; ++difficulty) {
    const StagePtr stage = getStageByDiffculty(difficulty);
    if (stage && canBeFought(*stage)) return true;
  }
  return false;
}

}  // namespace client
