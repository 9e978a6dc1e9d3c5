#pragma once

#include <memory>
#include <vector>

#include "client/model/quest/QuestListener.h"
#include "client/model/quest/Task.h"
#include "client/view/component/frames/ViewWithEave.h"

namespace engine {
class Label;
class Button;
}  // namespace engine

namespace client {

// One task of a list, with its buttons for the state it is in.
class QuestListItem : public BaseView {
public:
  QuestListItem(std::shared_ptr<const Task> task, int index);

  const Task& task() const { return *_task; }

private:
  void onMoneySkip();

  std::shared_ptr<const Task> _task;
  int _index;
  std::optional<int> _price;
};

// A list of tasks, for one tab.
class QuestTaskList : public BaseView {
public:
  QuestTaskList(std::string name, std::vector<std::shared_ptr<const Task>> tasks, engine::Size size);

protected:
  std::vector<std::shared_ptr<const Task>> _tasks;
};

// The main task and the side tasks.
class QuestNormalList : public QuestTaskList {
public:
  QuestNormalList(std::vector<std::shared_ptr<const Task>> tasks, engine::Size size);
};

// The daily board: its tasks, the day's count, the countdown to the free refresh, and the refresh.
class QuestDailyList : public BaseView {
public:
  QuestDailyList(std::vector<std::shared_ptr<const Task>> tasks, int64_t nextRefreshTime, engine::Size size);

  static std::string countdownText(int64_t secondsLeft);

private:
  void tick();
  void startCountdown(int64_t nextRefreshTime);
  void refreshHandler();

  std::vector<std::shared_ptr<const Task>> _tasks;
  int64_t _secondsLeft = 0;
  engine::Label* _time = nullptr;
  engine::Node* _refreshDot = nullptr;
  engine::Timer _countdown;
};

// The quest screen: the daily board, when that is open, and the main and side tasks.
class QuestView : public ViewWithEave, public QuestListener {
public:
  QuestView();

  bool tabControlOnClick(int index) override;
  void updateView() override;

protected:
  void onEnter() override;
  void onExit() override;

private:
  void showTab(int index);

  int _tabIndex = 0;
  bool _isDailyOpen = false;
  base::Weak<engine::Node> _content;
};

}  // namespace client
