#pragma once

#include <memory>

#include "base/Weak.h"

namespace client {

class Task;

// The quest screen.
class QuestListener {
public:
  virtual void updateView() = 0;

protected:
  ~QuestListener() = default;
};

// The popup that offers a complete main task's award.
class MainTaskAwardPopup {
public:
  // Takes it off the scene. Harmless when it has already left.
  virtual void dismiss() = 0;

protected:
  ~MainTaskAwardPopup() = default;
};

// Whatever can put that popup over any screen.
class MainTaskAwardPresenter {
public:
  virtual base::Weak<MainTaskAwardPopup> showMainTaskAward(std::shared_ptr<const Task> task) = 0;

protected:
  ~MainTaskAwardPresenter() = default;
};

}  // namespace client
