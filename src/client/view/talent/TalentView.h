#pragma once

#include <functional>
#include <optional>

#include "client/model/talent/TalentEvents.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "engine/core/Scheduler.h"
#include "schema/Messages.h"

namespace engine {
class Label;
}

namespace client {

class TalentMapView;

// The three talent trees and the bank. The eave's back button, like the back key, collects the points
// that the bank has made; the bottom menu leads away.
class TalentView : public ViewWithEave {
public:
  static constexpr int kNoTab = -1;

  TalentView();
  ~TalentView() override;

  bool tabControlOnClick(int index) override { return tabControlOnClick(index, false); }
  bool tabControlOnClick(int index, bool withFastFinish);
  void resetButtonFlag();
  bool isUpdating() const { return _isUpdating; }
  void showFastFinishedAlert();
  void onBackHandler() override;
  void onHelpHandler() override;
  TalentMapView* getCurrentView() const { return _current.get(); }
  int currentTab() const { return _tabIndex; }

  // While the bank's level-up plays, a talent's level-up show waits for it.
  bool isBankAnimating() const { return _isBankAnimating; }
  void setBankAnimating(bool animating) { _isBankAnimating = animating; }
  void holdShow(std::function<void()> show) { _heldShow = std::move(show); }
  std::function<void()> takeHeldShow() { return std::exchange(_heldShow, nullptr); }

protected:
  void onExit() override;

private:
  void chooseTabOf(int talentId);
  void onRising(RisingTalents& rising);
  void onEnded(EndedTalents& ended, BankLevelUp& bank);
  void onCollected(const proto::TalentGetPointResultS2C& reply);
  void onProduced(int64_t points);
  void buildCollectButton();
  void leave();

  int _tabIndex = kNoTab;
  base::Weak<TalentMapView> _current;
  bool _isTabChosen = false;
  bool _isUpdating = false;
  bool _isBankAnimating = false;
  std::function<void()> _heldShow;
  engine::Node* _collectNode = nullptr;  // Holds the button and its count, and pulses with both.
  engine::Label* _collectLabel = nullptr;
  engine::Timer _fastFinishTimer;
  bool _hasLeft = false;
};

}  // namespace client
