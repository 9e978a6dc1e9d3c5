#include "standin/task/Tasks.h"

#include "config/quest.pb.h"
#include "standin/core/Lists.h"
#include "standin/tasks.pb.h"

namespace standin {
namespace {

constexpr int kMainTask = 1;
constexpr int kSideTask = 2;

void describe(Player& player, const cfg::TaskConfig& row, proto::SingleTask& task) {
  task.set_id(row.task_id());
  task.set_config_id(row.task_id());
  for (const auto& goal : row.goal()) {
    auto& condition = *task.add_condition();
    condition.set_current_state(
        std::min<int64_t>(goal.count(), player.deeds().progress(goal.deed(), goal.stage())));
    condition.set_final_state(goal.count());
  }
}

}  // namespace

Tasks::Tasks(Game& game) : Feature(game) {
  handle(&Tasks::query);
  handle(&Tasks::queryDailyBoard);
}

void Tasks::refresh(Player& player) {
  const auto& finished = player.part<record::Tasks>().finished();
  auto& state = *player.state().mutable_task();
  state.clear_main_task();
  state.clear_side_task();
  std::map<int, int> finishedByType;

  for (const auto& row : AllConfig::task()) {
    if (contains(finished, row.task_id())) {
      ++finishedByType[row.task_type()];
    } else if (row.last_task() > 0 && !contains(finished, row.last_task())) {
      continue;
    } else if (row.task_type() == kMainTask && !state.has_main_task()) {
      describe(player, row, *state.mutable_main_task());
    } else if (row.task_type() == kSideTask && row.min_level() <= player.level() &&
               player.level() <= row.max_level()) {
      describe(player, row, *state.add_side_task());
    }
  }
  state.set_is_finished_all_main_task(!state.has_main_task());
  state.set_finished_main_task_count(finishedByType[kMainTask]);
  state.set_finished_side_task_count(finishedByType[kSideTask]);
}

void Tasks::query(Request& request, const proto::AskForTaskState&) {
  refresh(request.player);
  request.reply(request.player.state().task());
}

// No screen takes daily tasks, so none is dealt.
void Tasks::queryDailyBoard(Request& request, const proto::AskForDailyTaskTable&) {
  proto::AskForDailyTaskTableResult reply;
  reply.set_state(reply.Ok);
  reply.mutable_table()->set_next_refresh_time(Clock::startOf(game.clock().today() + 1));
  request.reply(reply);
}

}  // namespace standin
