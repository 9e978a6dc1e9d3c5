#include "standin/campaign/WeeklyStages.h"

#include "config/campaign.pb.h"
#include "schema/AllConfig.h"
#include "standin/core/Lists.h"

namespace standin {
namespace {

constexpr int kWeeklySets = 4;
constexpr int kEveryWeek = 0;

}  // namespace

bool isActivityStageOpen(int checkPoint, int stage, const Clock& clock) {
  const auto* row = schema::AllConfig::activity_stage().find(checkPoint);
  if (!row) return false;
  const std::array stages{row->stage_id_eary(), row->stage_id_normal(), row->stage_id_hard(),
                          row->stage_id_higher()};
  const base::Date date = clock.date();
  const bool isInSet =
      row->stage_type() == kEveryWeek || row->stage_type() == date.weekOfYear() % kWeeklySets + 1;
  const bool isInUse = row->open_date() <= date.toNumber() && date.toNumber() < row->close_date();
  const bool isInHours = row->open_time() * base::kMinute <= date.secondOfDay() &&
                         date.secondOfDay() <= row->close_time() * base::kMinute;
  return contains(stages, stage) && isInSet && isInUse && isInHours && clock.isTodayAmong(row->week_date());
}

}  // namespace standin
