#include "standin/activity/Activities.h"

#include "config/activity.pb.h"
#include "protocol/activity.pb.h"

namespace standin {
namespace {

constexpr int kByCalendar = 1;
constexpr int kByServerAge = 2;

int64_t startOfDate(int yyyymmdd) { return base::Date::fromNumber(yyyymmdd).toSeconds() - Clock::kZoneShift; }

}  // namespace

bool Activities::isRunning(const cfg::ActivityConfig& run, const Player& player) const {
  return runsWithin(run, player, now(), now() + 1);
}

bool Activities::runsWithin(const cfg::ActivityConfig& run, const Player& player, int64_t from,
                            int64_t until) const {
  if (!run.week_date().empty() && !game.clock().isTodayAmong(run.week_date())) return false;
  const Run dates = datesOf(run, player);
  return dates.opens < until && from < dates.closes;
}

Activities::Run Activities::datesOf(const cfg::ActivityConfig& run, const Player& player) const {
  if (run.date_type() == kByCalendar) {
    if (run.open_date() <= 0 || run.close_date() <= 0) return {&run, 0, std::numeric_limits<int64_t>::max()};
    return {&run, startOfDate(run.open_date()), startOfDate(run.close_date())};
  }
  const int64_t origin = run.date_type() == kByServerAge ? game.openingTime()
                                                         : player.common().statics().character_create_time();
  return {&run, origin + run.open_date() * base::kDay, origin + run.close_date() * base::kDay};
}

std::optional<Activities::Run> Activities::findRun(int activity, const Player& player) const {
  for (const auto& row : AllConfig::activity()) {
    if (row.activity_id() == activity && isRunning(row, player)) return datesOf(row, player);
  }
  return std::nullopt;
}

// A run that begins later today counts as open: the client waits for its hour by itself.
void Activities::tellRuns(const Player& player) const {
  proto::ActivityStateS2C state;
  for (const auto& row : AllConfig::activity()) {
    auto& run = *state.add_activity();
    run.set_type(row.activity_id());
    run.set_index(row.act_same_index());
    run.set_state(runsWithin(row, player, now(), Clock::startOf(game.clock().today() + 1)));
  }
  player.send(state);
}

}  // namespace standin
