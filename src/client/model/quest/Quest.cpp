/*
 * Holds the last reported tasks and answers what can be claimed, what is finished and what buying
 * off a daily task costs. update rebuilds the task lists from a full state, after which
 * updateDailyTask merges the board into the daily list by id. The end of update may also raise the
 * award popup, which replaces the one before it.
 */
#include "client/model/quest/Quest.h"

#include <algorithm>
#include <tuple>

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/model/Navigator.h"
#include "client/model/hub/Feature.h"
#include "config/player.pb.h"
#include "config/quest.pb.h"
#include "protocol/quest.pb.h"

namespace client {
namespace {

constexpr int kForcibleDoneCostType = 14;

// False sorts before true, which puts finished tasks first; type and then id break ties.
auto displayOrder(const std::shared_ptr<Task>& task) {
  return std::tuple(!task->checkFinished(), task->getTaskType(), task->getTaskId());
}

}  // namespace

void Quest::update(const proto::TaskState& state) {
  _isAllMainTaskFinished = state.is_finished_all_main_task();
  _mainTask =
      _isAllMainTaskFinished || !state.has_main_task() ? nullptr : std::make_shared<Task>(state.main_task());

  _normalTasks.clear();
  if (_mainTask) _normalTasks.push_back(_mainTask);
  for (const auto& record : state.side_task()) _normalTasks.push_back(std::make_shared<Task>(record));
  std::ranges::stable_sort(_normalTasks, {}, displayOrder);

  // The new objects take no board state over from the old ones, so the board has to be asked for
  // again after an update.
  _dailyTasks.clear();
  for (const auto& record : state.daily_task()) _dailyTasks.push_back(std::make_shared<Task>(record));

  _finishedMainCount = state.finished_main_task_count();
  _finishedSideCount = state.finished_side_task_count();
  _finishedDailyCount = state.finished_daily_task_count();

  // The home screen offers the award itself, when no guide step is in the way.
  if (!navigator().isOn(ControllerType::HOME_CONTROLLER) &&
      !navigator().isOn(ControllerType::REGIST_CONTROLLER))
    alertMainTaskAwardPop();
}

void Quest::updateDailyTask(const proto::DailyTaskTable& table) {
  _nextFreshTime = table.next_refresh_time();
  for (const auto& meta : table.meta()) {
    // Tasks missing from the table stay in the list; only update removes them.
    const auto known = std::ranges::find(_dailyTasks, meta.id(), &Task::getDailyTaskId);
    const auto& task =
        known != _dailyTasks.end() ? *known : _dailyTasks.emplace_back(std::make_shared<Task>());
    task->setDailyTaskMeta(meta);
  }
}

Quest::NewAward Quest::hasNewAward() const {
  const bool daily = hasDailyAward();
  const bool normal = std::ranges::any_of(_normalTasks, &Task::checkFinished);
  return {daily || normal, normal, daily};
}

bool Quest::hasDailyAward() const {
  if (!checkGate(Feature::DailyTask)) return false;
  const auto isClaimable = [](const auto& task) {
    return task->checkFinished() && task->getTaskState() == DailyTaskState::Accept;
  };
  const bool isFreeRefreshDue =
      Clock::Instance().DiffWithServerTime(_nextFreshTime) <= 0 && _dailyTaskTimes < kMaxDailyTasks;
  return isFreeRefreshDue || std::ranges::any_of(_dailyTasks, isClaimable);
}

bool Quest::checkTaskIsFinishById(int taskId) const {
  if (_isAllMainTaskFinished) return true;
  const auto* row = _mainTask ? getTaskById(_mainTask->getTaskId()) : nullptr;
  // Steps back before comparing, so the current task itself does not count: with 1, 2, 3 in a
  // chain and 3 current, 1 and 2 are finished.
  while (row && (row = getTaskById(row->last_task()))) {
    if (row->task_id() == taskId) return true;
  }
  return false;
}

const cfg::TaskConfig* Quest::getTaskById(int taskId) const { return AllConfig::task().find(taskId); }

std::optional<int> Quest::getForcibleDonePrice() const {
  for (const auto& row : AllConfig::cost()) {
    // The row must match the next purchase exactly: after two, the one with min_count 3. A cost of
    // 0 counts as no offer.
    if (row.type() == kForcibleDoneCostType && row.min_count() == _forcibleDoneCount + 1)
      return row.cost() > 0 ? std::optional(row.cost()) : std::nullopt;
  }
  return std::nullopt;
}

bool Quest::alertMainTaskAwardPop() {
  // Runs before the checks, so an outdated popup goes even when no new one may be shown.
  removeAwardPopup();
  if (!_mainTask || !_mainTask->isComplete() || !_presenter) return false;
  if (navigator().isOn(ControllerType::BATTLE_CONTROLLER) ||
      navigator().isOn(ControllerType::REGIST_CONTROLLER))
    return false;
  _awardPopup = _presenter->showMainTaskAward(_mainTask);
  return true;
}

void Quest::removeAwardPopup() {
  // The field is cleared before dismiss, so a call back into here finds nothing to remove.
  if (const auto popup = std::exchange(_awardPopup, nullptr)) popup->dismiss();
}

}  // namespace client
