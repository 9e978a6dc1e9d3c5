#pragma once

#include <memory>

#include "client/model/quest/Task.h"
#include "client/view/component/BaseView.h"

namespace client {

// The item rewards of a task, side by side; a tap on one tells what it is.
class QuestAwardDetailView : public BaseView {
public:
  static constexpr float kItemSide = 100;

  QuestAwardDetailView(engine::Size size, std::shared_ptr<const Task> task, bool withBackground = true,
                       int touchPriority = 0);

private:
  std::shared_ptr<const Task> _task;
};

// What a row and the award popup write about a task.
std::string taskTitleOf(const Task& task);
std::string coinTextOf(const Task& task);
std::string expTextOf(const Task& task);
std::string moneyTextOf(const Task& task);

}  // namespace client
