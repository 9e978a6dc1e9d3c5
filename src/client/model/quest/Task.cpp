/*
 * Fills a Task from two sources: a SingleTask record brings ids and conditions, a DailyTaskMeta
 * brings ids and the board state, and neither touches the other's part. Both go through setTaskId,
 * which reloads name, jump and rewards from the config row. Finish and progress are worked out
 * from the conditions on demand.
 */
#include "client/model/quest/Task.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/model/item/Reward.h"
#include "config/quest.pb.h"
#include "protocol/quest.pb.h"

namespace client {
namespace {

DailyTaskState stateOf(const proto::DailyTaskMeta& meta) {
  switch (meta.state()) {
    case proto::DailyTaskMeta::Show: return DailyTaskState::Show;
    case proto::DailyTaskMeta::Accept: return DailyTaskState::Accept;
    case proto::DailyTaskMeta::Finished: return DailyTaskState::Finished;
    case proto::DailyTaskMeta::Drop: return DailyTaskState::Drop;
    default: return DailyTaskState::None;
  }
}

}  // namespace

void Task::update(const proto::SingleTask& record) {
  _dailyTaskId = record.id();
  setTaskId(record.config_id());
  // Makes the list present but empty, dropping earlier conditions.
  _conditions.emplace();
  for (const auto& condition : record.condition())
    _conditions->push_back({condition.current_state(), condition.final_state()});
}

void Task::setDailyTaskMeta(const proto::DailyTaskMeta& meta) {
  _dailyTaskId = meta.id();
  setTaskId(meta.daily_task());
  _state = stateOf(meta);
}

void Task::setTaskId(int taskId) {
  _taskId = taskId;
  // Cleared before the lookup, so an id without a row keeps no details of the previous task and
  // repeated calls do not pile up drops.
  _details = {};
  const auto* row = AllConfig::task().find(taskId);
  if (!row) return;

  _details.type = TaskType{row->task_type()};
  _details.name = row->name();
  _details.description = row->desciption();
  _details.jump = {row->jump_type(), row->jump_value()};
  for (const auto& triple : row->bonus()) {
    const auto reward = Reward::from(triple);
    const int count = static_cast<int>(reward.count);
    switch (reward.type) {
      case kRewardExperience: _details.exp = count; break;
      case kRewardCoin: _details.coin = count; break;
      case kRewardMoney: _details.money = count; break;
      case kRewardItem: _details.drops.push_back({reward.configId, count}); break;
    }
  }
}

// Null means nothing is unmet, which also covers an absent or empty list.
const Task::Condition* Task::firstUnmetCondition() const {
  if (!_conditions) return nullptr;
  const auto unmet =
      std::ranges::find_if(*_conditions, [](const Condition& c) { return c.currentState < c.finalState; });
  return unmet == _conditions->end() ? nullptr : &*unmet;
}

bool Task::checkFinished() const { return !firstUnmetCondition(); }

std::string Task::getProgressStr() const {
  if (!_conditions || _conditions->empty()) return {};
  const auto* unmet = firstUnmetCondition();
  // Shows the first unmet condition, or the last one when all are met, capped at its goal: 5/5 and
  // 2/3 give (2/3), while a sole 7/5 gives (5/5).
  const Condition& shown = unmet ? *unmet : _conditions->back();
  return fmt::format("   ({}/{})", std::min(shown.currentState, shown.finalState), shown.finalState);
}

}  // namespace client
