#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/quest/QuestListener.h"
#include "client/model/quest/Task.h"
#include "protocol/quest.pb.h"

namespace client {

// The main task chain, the side tasks and the daily board, as the server last reported them.
class Quest : public base::Service<Quest>, public base::Owner {
public:
  using TaskList = std::vector<std::shared_ptr<Task>>;

  // What waits for the player, by tab.
  struct NewAward {
    bool any = false;
    bool normal = false;
    bool daily = false;
  };

  static constexpr int kMaxDailyTasks = 10;

  Quest();

  void update(const proto::TaskState& state);
  void updateDailyTask(const proto::DailyTaskTable& table);

  // Asks for the tasks and then for the board, once start-up is complete.
  void reFreshTaskState();
  void askForDailyTaskTable();
  void receiveDailyTask(int dailyTaskId);
  void dropDailyTask(int dailyTaskId);
  void askForTaskAward(const Task& task);
  void refreshFreeDailyTaskTable();
  void refreshMoneyDailyTaskTable();
  void refreshVipFreeDailyTaskTable();
  void reqForcibleDoneDailyTask(int dailyTaskId);

  NewAward hasNewAward() const;
  // Whether the main chain has moved past this task.
  bool checkTaskIsFinishById(int taskId) const;
  const cfg::TaskConfig* getTaskById(int taskId) const;
  // In gold; absent when no daily task can be bought off today.
  std::optional<int> getForcibleDonePrice() const;

  // Replaces the award popup by a fresh one, if the main task is complete and the screen allows it.
  bool alertMainTaskAwardPop();
  void setMainTaskAwardPresenter(base::Weak<MainTaskAwardPresenter> presenter) { _presenter = presenter; }
  MainTaskAwardPopup* getGlobalMainTaskAwardPopView() const { return _awardPopup.get(); }
  void setGlobalMainTaskAwardPopView(base::Weak<MainTaskAwardPopup> popup) { _awardPopup = popup; }
  QuestListener* getQuestView() const { return _view.get(); }
  void setQuestView(base::Weak<QuestListener> view) { _view = view; }

  const std::shared_ptr<Task>& getMainTask() const { return _mainTask; }
  bool getIsAllMainTaskFinished() const { return _isAllMainTaskFinished; }
  // The main task and the side tasks, finished ones first.
  const TaskList& getNormalTasks() const { return _normalTasks; }
  const TaskList& getDailyTasks() const { return _dailyTasks; }
  int64_t getNextFreshTime() const { return _nextFreshTime; }

  int getDailyTaskTimes() const { return _dailyTaskTimes; }
  void setDailyTaskTimes(int count) { _dailyTaskTimes = count; }
  int getForcibleDoneDailyTaskCount() const { return _forcibleDoneCount; }
  void setForcibleDoneDailyTaskCount(int count) { _forcibleDoneCount = count; }
  int getFreeTaskRefreshTimes() const { return _freeRefreshTimes; }
  void setFreeTaskRefreshTimes(int count) { _freeRefreshTimes = count; }
  int64_t getFreeTaskNextFreshTime() const { return _freeRefreshTime; }
  void setFreeTaskNextFreshTime(int64_t time) { _freeRefreshTime = time; }
  int getFinishedMainTaskCount() const { return _finishedMainCount; }
  int getFinishedSideTaskCount() const { return _finishedSideCount; }
  int getFinishedDailyTaskCount() const { return _finishedDailyCount; }

  // Every reply, once the model has taken it in and its client sync is applied.
  base::Signal<const proto::ReceiveDailyTaskResult&>& received() { return _receive.replied(); }
  base::Signal<const proto::AskForMainTaskAwardResult&>& mainAwardClaimed() { return _mainAward.replied(); }
  base::Signal<const proto::AskForSideTaskAwardResult&>& sideAwardClaimed() { return _sideAward.replied(); }
  base::Signal<const proto::AskForDailyTaskRewardResult&>& dailyRewardClaimed() {
    return _dailyReward.replied();
  }
  base::Signal<const proto::ReqForcibleDoneDailyTaskResult&>& forcedDone() { return _forcibleDone.replied(); }

private:
  void onTaskState(const proto::TaskState& state);
  void onDailyTaskTable(const proto::AskForDailyTaskTableResult& reply);
  void onReceiveDailyTask(const proto::ReceiveDailyTaskResult& reply);
  void onDropDailyTask(const proto::DropDailyTaskResult& reply);
  void onMainTaskAward(const proto::AskForMainTaskAwardResult& reply);
  void onSideTaskAward(const proto::AskForSideTaskAwardResult& reply);
  void onDailyTaskReward(const proto::AskForDailyTaskRewardResult& reply);
  void onFreeRefresh(const proto::RefreshFreeDailyTaskTableResult& reply);
  void onMoneyRefresh(const proto::RefreshMoneyDailyTaskTableResult& reply);
  void onVipRefresh(const proto::VipFreeRefreshDailyTaskTableResult& reply);
  void onForcibleDone(const proto::ReqForcibleDoneDailyTaskResult& reply);

  bool hasDailyAward() const;
  void removeAwardPopup();
  void refreshView();

  std::shared_ptr<Task> _mainTask;
  bool _isAllMainTaskFinished = false;
  TaskList _normalTasks;
  TaskList _dailyTasks;
  int64_t _nextFreshTime = 0;
  int _dailyTaskTimes = 0;
  int _forcibleDoneCount = 0;
  int _freeRefreshTimes = 0;
  int64_t _freeRefreshTime = 0;
  int _finishedMainCount = 0;
  int _finishedSideCount = 0;
  int _finishedDailyCount = 0;
  base::Weak<QuestListener> _view;
  base::Weak<MainTaskAwardPresenter> _presenter;
  base::Weak<MainTaskAwardPopup> _awardPopup;
  // Whether the refresh cycle under way keeps the player waiting until the board has come too.
  bool _isCycleWaiting = false;

  Request<proto::TaskState> _taskState;
  Request<proto::AskForDailyTaskTableResult> _dailyTable;
  Request<proto::ReceiveDailyTaskResult> _receive;
  Request<proto::DropDailyTaskResult> _drop;
  Request<proto::AskForMainTaskAwardResult> _mainAward;
  Request<proto::AskForSideTaskAwardResult> _sideAward;
  Request<proto::AskForDailyTaskRewardResult> _dailyReward;
  Request<proto::RefreshFreeDailyTaskTableResult> _freeRefresh;
  Request<proto::RefreshMoneyDailyTaskTableResult> _moneyRefresh;
  Request<proto::VipFreeRefreshDailyTaskTableResult> _vipRefresh;
  Request<proto::ReqForcibleDoneDailyTaskResult> _forcibleDone;
};

}  // namespace client
