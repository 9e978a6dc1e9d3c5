// The requests of Quest, and what it does with their replies.

#include "base/Log.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/quest/Quest.h"
#include "client/model/scenario/Scenario.h"
#include "protocol/quest.pb.h"

namespace client {
namespace {

// Tells whether the request was granted; a refusal is only logged.
template <class Reply>
bool isGranted(const Reply& reply) {
  // Fits protobuf replies with a nested State enum that has an Ok value; a reply that reports a
  // result() instead needs its own check.
  if (reply.state() == Reply::Ok) return true;
  base::log::info("{}: {}", reply.GetTypeName(), Reply::State_Name(reply.state()));
  return false;
}

// The gains float up from the sync before it is applied.
void collect(const proto::ClientSync& sync) {
  prompts().floatGains(package().getGainedItemsExt(sync));
  package().parseClientSyncMsg(sync);
}

// Words for a refused ReceiveDailyTask; a state without a case here passes its enum name to _tran.
std::string refusalText(proto::ReceiveDailyTaskResult::State state) {
  using Reply = proto::ReceiveDailyTaskResult;
  switch (state) {
    case Reply::HasNoRightToday: return _tr("has_no_daily_task_today");
    case Reply::TaskIsFull: return _tr("task_is_full");
    case Reply::IsDropedTaskId: return _tr("task_is_droped");
    case Reply::IsFinishedTaskId: return _tr("task_is_finished");
    case Reply::IsAcceptTaskId: return _tr("task_is_accepted");
    case Reply::UNKNOWN: return _tr("system error");
    default: return _tran(Reply::State_Name(state));
  }
}

template <class Message>
Message forTask(int id) {
  Message request;
  request.set_id(id);
  return request;
}

}  // namespace

// The task state and the board are fetched after every client sync without stopping the player; the other
// requests keep the player waiting for their answer.
Quest::Quest()
    : _taskState(this, &Quest::onTaskState, Request<proto::TaskState>::Wait::None),
      _dailyTable(this, &Quest::onDailyTaskTable, Request<proto::AskForDailyTaskTableResult>::Wait::None),
      _receive(this, &Quest::onReceiveDailyTask),
      _drop(this, &Quest::onDropDailyTask),
      _mainAward(this, &Quest::onMainTaskAward),
      _sideAward(this, &Quest::onSideTaskAward),
      _dailyReward(this, &Quest::onDailyTaskReward),
      _freeRefresh(this, &Quest::onFreeRefresh),
      _moneyRefresh(this, &Quest::onMoneyRefresh),
      _vipRefresh(this, &Quest::onVipRefresh),
      _forcibleDone(this, &Quest::onForcibleDone) {}

void Quest::reFreshTaskState() {
  if (!gameData().getInitSysComplete())
    return base::log::debug("tasks are not asked for before start-up is complete");
  // On the quest screen the player waits until the board has come as well.
  const bool waits = navigator().isOn(ControllerType::QUEST_CONTROLLER);
  // Calls can overlap, so the wish to wait is accumulated. A call on the quest screen sets the
  // flag; a second one from elsewhere, before the state arrives, leaves it set, and the board
  // request still shows the spinner.
  _isCycleWaiting = _isCycleWaiting || waits;
  _taskState.send(proto::AskForTaskState(), waits ? RequestWait::Spinner : RequestWait::None);
}

// Second half of the refresh cycle. update has to come before the board request, because it
// replaces the daily tasks that the board's reply then merges its states into. Taking the flag
// with exchange clears it for the next cycle.
void Quest::onTaskState(const proto::TaskState& state) {
  update(state);
  // The spinner of the task state gives way to the board's in the same frame.
  _dailyTable.send(proto::AskForDailyTaskTable(),
                   std::exchange(_isCycleWaiting, false) ? RequestWait::Spinner : RequestWait::None);
}

void Quest::askForDailyTaskTable() { _dailyTable.send(proto::AskForDailyTaskTable()); }

void Quest::onDailyTaskTable(const proto::AskForDailyTaskTableResult& reply) {
  if (isGranted(reply)) {
    updateDailyTask(reply.table());
    refreshView();
  }
  // Reached after a refusal too: the tasks may have changed in onTaskState even when the board did
  // not.
  if (!navigator().isOn(ControllerType::SCENARIO_CONTROLLER)) return;
  Scenario::Instance().questsChanged().emit();
}

void Quest::receiveDailyTask(int dailyTaskId) {
  _receive.send(forTask<proto::ReceiveDailyTask>(dailyTaskId));
}

// No task is changed here on success. The sync starts the refresh cycle, which brings the accepted
// state.
void Quest::onReceiveDailyTask(const proto::ReceiveDailyTaskResult& reply) {
  if (!isGranted(reply)) return prompts().toast(refusalText(reply.state()));
  package().parseClientSyncMsg(reply.client_sync());
}

void Quest::dropDailyTask(int dailyTaskId) { _drop.send(forTask<proto::DropDailyTask>(dailyTaskId)); }

void Quest::onDropDailyTask(const proto::DropDailyTaskResult& reply) {
  // This handler applies no sync, so it starts the refresh cycle itself to fetch the tasks without
  // the dropped one.
  if (isGranted(reply)) reFreshTaskState();
}

// Picks the request by type: the main task is sent without an id, a side task goes by its config
// id and a daily task by its board id.
void Quest::askForTaskAward(const Task& task) {
  switch (task.getTaskType()) {
    case TaskType::Main: return _mainAward.send(proto::AskForMainTaskAward());
    case TaskType::Side: return _sideAward.send(forTask<proto::AskForSideTaskAward>(task.getTaskId()));
    case TaskType::Daily:
      return _dailyReward.send(forTask<proto::AskForDailyTaskReward>(task.getDailyTaskId()));
    default: base::log::warning("task {} has no type, so it cannot be claimed", task.getTaskId());
  }
}

void Quest::onMainTaskAward(const proto::AskForMainTaskAwardResult& reply) {
  // Before the check, so the popup closes on a refusal as well.
  removeAwardPopup();
  if (!isGranted(reply)) return;
  collect(reply.client_sync());
  // Comes last, so that the guide step starts with the award's sync already applied.
  prompts().runGuideStep();
}

void Quest::onSideTaskAward(const proto::AskForSideTaskAwardResult& reply) {
  if (isGranted(reply)) collect(reply.client_sync());
}

void Quest::onDailyTaskReward(const proto::AskForDailyTaskRewardResult& reply) {
  if (isGranted(reply)) return collect(reply.client_sync());
  // These two refusals are shown to the player; the others end in isGranted's log.
  if (reply.state() == reply.NeedCondition) prompts().toast(_tr("get_award_faild_need_condition"));
  if (reply.state() == reply.NoSuchTask) prompts().toast(_tr("get_award_faild_no_such_task"));
}

void Quest::refreshFreeDailyTaskTable() { _freeRefresh.send(proto::RefreshFreeDailyTaskTable()); }

void Quest::onFreeRefresh(const proto::RefreshFreeDailyTaskTableResult& reply) {
  if (!isGranted(reply)) return;
  updateDailyTask(reply.table());
  refreshView();
  prompts().toast(_tr("daily_task_refreshed"));
  // The merge keeps the tasks of the old hand; without a sync to start the refresh cycle they would stay
  // on the board until the next one.
  reFreshTaskState();
}

void Quest::refreshMoneyDailyTaskTable() { _moneyRefresh.send(proto::RefreshMoneyDailyTaskTable()); }

void Quest::onMoneyRefresh(const proto::RefreshMoneyDailyTaskTableResult& reply) {
  if (!isGranted(reply)) return;
  // The merge only updates or adds tasks. Those of the old hand go when the sync below starts the
  // refresh cycle and update rebuilds the list.
  updateDailyTask(reply.table());
  refreshView();
  package().parseClientSyncMsg(reply.client_sync());
  prompts().toast(_tr("daily_task_refreshed"));
}

void Quest::refreshVipFreeDailyTaskTable() { _vipRefresh.send(proto::VipFreeRefreshDailyTaskTable()); }

void Quest::onVipRefresh(const proto::VipFreeRefreshDailyTaskTableResult& reply) {
  if (!isGranted(reply)) return;
  updateDailyTask(reply.table());
  package().parseClientSyncMsg(reply.client_sync());
  // After the sync, so the screen redraws with its changes already applied.
  refreshView();
  prompts().toast(_tr("daily_task_refreshed"));
}

void Quest::reqForcibleDoneDailyTask(int dailyTaskId) {
  // Built by hand because this message calls its field task_id, which forTask cannot set.
  proto::ReqForcibleDoneDailyTask request;
  request.set_task_id(dailyTaskId);
  _forcibleDone.send(request);
}

void Quest::onForcibleDone(const proto::ReqForcibleDoneDailyTaskResult& reply) {
  // Success leaves the task itself alone and relies on the refresh cycle that follows the sync.
  // Results other than these two change nothing.
  if (reply.result() == reply.success) package().parseClientSyncMsg(reply.client_sync());
  if (reply.result() == reply.money_limit) prompts().toast(_tr("not enough money"));
}

void Quest::refreshView() {
  // The view is a weak reference, empty while no quest screen is set or after it has gone.
  if (_view) _view->updateView();
}

}  // namespace client
