#include "standin/activity/Activities.h"

#include "config/activity.pb.h"
#include "protocol/activity.pb.h"
#include "standin/core/Lists.h"

namespace standin {
namespace {

using Mission = proto::ActivityMissionInfos::Mission;

constexpr int kByCalendar = 1;
constexpr int kByServerAge = 2;

}  // namespace

bool Activities::isRunning(const cfg::ActivityConfig& run, const Player& player) const {
  const Clock& clock = game.clock();
  const int64_t origin = run.date_type() == kByServerAge ? game.openingTime()
                                                         : player.common().statics().character_create_time();
  const int64_t day =
      run.date_type() == kByCalendar ? clock.date().toNumber() : clock.today() - Clock::dayOf(origin) + 1;
  return run.open_date() <= day && day <= run.close_date() && clock.isTodayAmong(run.week_date());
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

void Activities::tellRuns(const Player& player) const {
  proto::ActivityStateS2C state;
  for (const auto& row : AllConfig::activity()) {
    auto& run = *state.add_activity();
    run.set_type(row.activity_id());
    run.set_index(row.act_same_index());
    run.set_state(isRunning(row, player));
  }
  player.send(state);
}

}  // namespace standin
