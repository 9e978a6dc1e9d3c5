#pragma once

#include <optional>
#include <vector>

#include "client/model/activity/EventGifts.h"
#include "client/view/activity/ActivityTab.h"
#include "client/view/activity/EventCountdown.h"

namespace engine {
class Label;
}

namespace client {

// The milestones of the time-limited recharge event or of the gold-spend event, with the player's total and
// the time left. It sends nothing: the server counts and hands out the rewards.
class ActivityChargeBonusView : public ActivityTab {
public:
  explicit ActivityChargeBonusView(ActMenu menu);

  void setIsTouch(bool isTouch) { _isTouch = isTouch; }
  bool getIsTouch() const { return _isTouch; }
  int64_t total() const { return _total; }
  const std::vector<Milestone>& milestones() const { return _milestones; }

protected:
  void onEnter() override;

private:
  void init();
  void showBonusList(const std::vector<Milestone>& milestones);
  void showLeftTime();

  int _activityId;
  engine::Node* _header = nullptr;
  engine::Node* _listArea = nullptr;
  engine::Label* _totalLabel = nullptr;
  engine::Label* _leftTimeLabel = nullptr;
  std::vector<Milestone> _milestones;
  int64_t _total = 0;
  bool _isTouch = false;
  bool _isInitialised = false;
  std::optional<EventCountdown> _countdown;
};

}  // namespace client
