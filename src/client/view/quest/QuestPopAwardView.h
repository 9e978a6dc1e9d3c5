#pragma once

#include "client/model/quest/QuestListener.h"
#include "client/model/quest/Task.h"
#include "client/view/component/popup/ModalPopup.h"

namespace client {

// Stops the player on any screen when the main task is complete, until its award is claimed. It has no
// close button: the reply to the claim takes it away, whatever its word.
class QuestPopAwardView : public ModalPopup, public MainTaskAwardPopup {
public:
  static constexpr float kGrowFrom = kFullSize;
  static constexpr float kDropsShift = 100;
  static constexpr bool kClosesOnTapBeside = false;
  static constexpr int kDim = 215;

  explicit QuestPopAwardView(std::shared_ptr<const Task> task);

  void dismiss() override { close(); }
  const Task& task() const { return *_task; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void onGetAwardHandler();
  void hideGuide();

  std::shared_ptr<const Task> _task;
  float _buttonY = 0;
  engine::Timer _guideWatch;
};

// Puts the popup over the scene for the task model.
class QuestAwardPresenter : public base::Owner, public MainTaskAwardPresenter {
public:
  static QuestAwardPresenter& Instance();

  base::Weak<MainTaskAwardPopup> showMainTaskAward(std::shared_ptr<const Task> task) override;
};

}  // namespace client
