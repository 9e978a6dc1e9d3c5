#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema/AllConfig.h"
#include "schema/Messages.h"

namespace client {

enum class TaskType { Unknown, Main, Side, Daily };

// Where a daily task stands on the board; None for any other task.
enum class DailyTaskState { None, Show, Accept, Finished, Drop };

// One task: the server's record joined with its row. Without a row it has no type, texts or rewards.
class Task {
public:
  struct Condition {
    int currentState = 0;
    int finalState = 0;
  };
  struct DropItem {
    int configId = 0;
    int count = 0;
  };
  struct Jump {
    int type = 0;
    int value = 0;
  };

  Task() = default;
  explicit Task(const proto::SingleTask& record) { update(record); }

  void update(const proto::SingleTask& record);
  // Leaves the conditions as they are.
  void setDailyTaskMeta(const proto::DailyTaskMeta& meta);

  // The server's id of this instance, which every daily request carries.
  int getDailyTaskId() const { return _dailyTaskId; }
  int getTaskId() const { return _taskId; }
  DailyTaskState getTaskState() const { return _state; }

  TaskType getTaskType() const { return _details.type; }
  const std::string& getName() const { return _details.name; }
  const std::string& getDesciption() const { return _details.description; }
  Jump getJumpTypeValue() const { return _details.jump; }
  int getExp() const { return _details.exp; }
  int getCoin() const { return _details.coin; }
  int getMoney() const { return _details.money; }
  const std::vector<DropItem>& getDropItemDatas() const { return _details.drops; }

  // Absent for a daily task that is known only from the board.
  const std::optional<std::vector<Condition>>& getTaskConditionstates() const { return _conditions; }
  // No condition is unmet, which also holds while none is known.
  bool checkFinished() const;
  bool isComplete() const { return _conditions && checkFinished(); }
  // The first unmet condition, or else the last one.
  std::string getProgressStr() const;

private:
  struct Details {
    TaskType type = TaskType::Unknown;
    std::string name;
    std::string description;
    Jump jump;
    int exp = 0;
    int coin = 0;
    int money = 0;
    std::vector<DropItem> drops;
  };

  void setTaskId(int taskId);
  const Condition* firstUnmetCondition() const;

  int _dailyTaskId = 0;
  int _taskId = 0;
  DailyTaskState _state = DailyTaskState::None;
  Details _details;
  std::optional<std::vector<Condition>> _conditions;
};

}  // namespace client
