/*
 * Works out from the config rows' dates and the server's switches which activity runs are on, and
 * for how many more seconds. getActItemLeftTime is the centre: it asks the switch first and the
 * dates second, and the lookups by id, the event check and both row lists take a result above 0 as
 * running. The server's pushes fill two maps keyed by activity id and run index, one for switches
 * and one for progress.
 */
#include "client/model/activity/ActivitySchedule.h"

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/framework/Net.h"
#include "client/model/activity/ActivityIds.h"
#include "client/model/package/ItemOrder.h"
#include "config/activity.pb.h"
#include "protocol/activity.pb.h"

namespace client {
namespace {

// Cast straight from a row's date_type, so the numbers must keep matching the table.
enum class DateType { Calendar = 1, SinceServerOpened, SincePlayerCreated };

constexpr int64_t kNotRunning = -1;
constexpr int kFirstRun = 1;

int64_t startOfDate(int yyyymmdd) { return yyyymmdd > 0 ? Clock::getTimeByDate(yyyymmdd) : -1; }

// Until the server has told the start, such runs lie in the distant past.
ActivitySchedule::Period daysAfter(std::optional<int64_t> start, int openDay, int closeDay) {
  return {start.value_or(0) + openDay * base::kDay, start.value_or(0) + closeDay * base::kDay};
}

ActivitySchedule::Period periodOf(const cfg::ActivityConfig& row) {
  return ActivitySchedule::getOpenCloseTime(row.date_type(), row.open_date(), row.close_date());
}

}  // namespace

ActivitySchedule::ActivitySchedule() {
  net().registMsgCallback(this, &ActivitySchedule::updateActivityProgress);
  // Gives the configured runs a 0, so that the whole map lists them even before the server reports
  // on them.
  for (const auto& row : AllConfig::activity()) _progress[{row.activity_id(), row.act_same_index()}] = 0;
}

ActivitySchedule::Period ActivitySchedule::getOpenCloseTime(int dateType, int openDate, int closeDate) {
  // Another date_type falls out of the switch to a period of -1 and -1, which getActItemLeftTime
  // takes as a run without dates.
  switch (DateType{dateType}) {
    case DateType::Calendar: return {startOfDate(openDate), startOfDate(closeDate)};
    case DateType::SinceServerOpened:
      return daysAfter(Clock::Instance().getServerOpenTime(), openDate, closeDate);
    case DateType::SincePlayerCreated:
      return daysAfter(Clock::Instance().getPlayerCreateTime(), openDate, closeDate);
  }
  return {};
}

// Once a run has closed this is close - now, so 0 or any negative number: test for above 0, not
// against -1.
int64_t ActivitySchedule::getActItemLeftTime(const cfg::ActivityConfig& row) const {
  if (!getActivityOpenState(row.activity_id(), row.act_same_index())) return kNotRunning;
  const auto [open, close] = periodOf(row);
  if (open < 0 || close < 0) return base::kDay;  // A run without dates always has one day left.
  const int64_t now = Clock::Instance().getCurServerTime();
  return now < open ? kNotRunning : close - now;
}

ActivityRun ActivitySchedule::getActivityLeftTime(int activityId) const {
  for (const auto& row : AllConfig::activity()) {
    if (row.activity_id() != activityId) continue;
    if (const int64_t left = getActItemLeftTime(row); left > 0) return {left, &row};
  }
  return {};
}

int ActivitySchedule::getCurrentActDayIndex(int rowId) {
  const auto* row = AllConfig::activity().find(rowId);
  if (!row) return 1;
  const int64_t elapsed = Clock::Instance().getCurServerTime() - periodOf(*row).open;
  // Part days round up: one second after opening is day 1, a full day is still day 1, and one
  // second more is day 2.
  return elapsed < 0 ? 1 : static_cast<int>(base::ceilDiv(elapsed, base::kDay));
}

int64_t ActivitySchedule::getIsServerOpenActValid(std::optional<int> index) const {
  int64_t left = 0;
  for (const auto& row : AllConfig::activity()) {
    if (row.activity_id() != ACI_ID_SERVER_OPEN_BONUS) continue;
    left = getActItemLeftTime(row);
    // Stops at the first run that is on, or at the one asked for even if it is over. An empty
    // index equals no row, so if nothing runs the last row's value is returned.
    if (left > 0 || row.act_same_index() == index) break;
  }
  return left;
}

// Merges into what is known: a run that the push does not name keeps its state.
void ActivitySchedule::initActivityOpenState(const proto::ActivityStateS2C& push) {
  for (const auto& run : push.activity()) _openStates[{run.type(), run.index()}] = run.state();
}

bool ActivitySchedule::getActivityOpenState(int activityId, int index) const {
  const auto state = _openStates.find({activityId, index});
  // A run that the server has never named counts as open, which leaves the decision to its dates.
  return state == _openStates.end() || state->second > 0;
}

void ActivitySchedule::updateActivityProgress(const proto::ActivityProgressS2C& push) {
  for (const auto& run : push.activity()) _progress[{run.id(), run.index()}] = run.progress();
}

int64_t ActivitySchedule::getActProgress(int activityId) const {
  const ActivityRun run = getActivityLeftTime(activityId);
  const auto progress = _progress.find({activityId, run ? run.row->act_same_index() : kFirstRun});
  return progress == _progress.end() ? 0 : progress->second;
}

ActivitySchedule::Rows ActivitySchedule::getActivityPopList() const {
  Rows rows;
  for (const auto& row : AllConfig::activity()) {
    // Two entries are required, and the first of them is the sort key below.
    if (row.activity_show_size() >= 2 && getActItemLeftTime(row) > 0) rows.push_back(&row);
  }
  selectionSort(rows, [](const auto* row) { return row->activity_show(0); });
  return rows;
}

ActivitySchedule::Rows ActivitySchedule::getHomeActData() const {
  Rows rows;
  for (const auto& row : AllConfig::activity()) {
    if (row.showornot() > 0 && getActItemLeftTime(row) > 0) rows.push_back(&row);
  }
  return rows;
}

}  // namespace client
