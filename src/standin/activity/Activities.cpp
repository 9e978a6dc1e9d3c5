#include "standin/activity/Activities.h"

#include "config/activity.pb.h"
#include "protocol/activity.pb.h"
#include "standin/core/Lists.h"

namespace standin {
namespace {

using Mission = proto::ActivityMissionInfos::Mission;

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
  if (run.date_type() == kByCalendar) {
    if (run.open_date() <= 0 || run.close_date() <= 0) return true;
    return startOfDate(run.open_date()) < until && from < startOfDate(run.close_date());
  }
  const int64_t origin = run.date_type() == kByServerAge ? game.openingTime()
                                                         : player.common().statics().character_create_time();
  return origin + run.open_date() * base::kDay < until && from < origin + run.close_date() * base::kDay;
}

void Activities::greet(Player& player) {
  tellRuns(player);
  // The stored part holds the claims alone.
  auto missions = player.part<proto::ActivityMissionInfos>();
  for (const auto& row : AllConfig::mission_info()) {
    findOrAdd(*missions.mutable_active_missions(), &Mission::id, &Mission::set_id, row.id())
        .set_var(player.deeds().progress(row.deed()));
  }
  player.send(missions);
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
