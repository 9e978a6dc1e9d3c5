#pragma once

#include <memory>
#include <vector>

#include "client/model/quest/QuestListener.h"
#include "client/model/quest/Task.h"
#include "client/view/component/frames/ViewWithEave.h"

namespace engine {
class Label;
class Button;
class TableView;
}  // namespace engine

namespace client {

// One task of a list, with its buttons for the state it is in.
class QuestListItem : public BaseView {
public:
  QuestListItem(std::shared_ptr<const Task> task, int index);

  const Task& task() const { return *_task; }

private:
  void addLink(engine::Label& name);
  void onMoneySkip();

  std::shared_ptr<const Task> _task;
  int _index;
  std::optional<int> _price;
};

// The rows of a list: its tasks and, below each unfolded one, the row of its item rewards. Whether a task
// is unfolded is the list's, so a task that an update replaces folds again with the list.
class QuestRows {
public:
  struct Entry {
    std::shared_ptr<const Task> task;
    bool isDetail = false;  // The reward row of the task above.
    bool isOpen = false;
  };

  explicit QuestRows(const std::vector<std::shared_ptr<const Task>>& tasks);

  // A table of the rows, in `parent`, asked while `owner` lives.
  engine::TableView& addTable(engine::Node& parent, engine::Size size, const base::Owner* owner);
  // Unfolds or folds the row. The rows above stay where they are.
  void toggle(int index);
  const std::vector<Entry>& entries() const { return _entries; }
  std::vector<std::shared_ptr<const Task>> tasks() const;

private:
  std::vector<Entry> _entries;
  engine::TableView* _table = nullptr;
};

// The main task and the side tasks.
class QuestNormalList : public BaseView {
public:
  QuestNormalList(const std::vector<std::shared_ptr<const Task>>& tasks, engine::Size size);

private:
  QuestRows _rows;
};

// The daily board: its tasks, the day's count, the countdown to the free refresh, and the refresh.
class QuestDailyList : public BaseView {
public:
  QuestDailyList(const std::vector<std::shared_ptr<const Task>>& tasks, int64_t nextRefreshTime,
                 engine::Size size);

  static std::string countdownText(int64_t secondsLeft);
  const engine::Button& refreshButton() const { return *_refresh; }

private:
  void tick();
  void startCountdown(int64_t nextRefreshTime);
  void refreshHandler();

  QuestRows _rows;
  int64_t _secondsLeft = 0;
  engine::Label* _time = nullptr;
  engine::Button* _refresh = nullptr;
  engine::Node* _refreshDot = nullptr;
  engine::Timer _countdown;
};

// The quest screen: the daily board, when that is open, and the main and side tasks.
class QuestView : public ViewWithEave, public QuestListener {
public:
  QuestView();

  bool tabControlOnClick(int index) override;
  void onHelpHandler() override;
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
