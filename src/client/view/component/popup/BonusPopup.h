#pragma once

#include "client/view/component/popup/PopupView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace client {

// Lists rewards that wait to be fetched, and tells its caller once whether they were.
class BonusPopup : public PopupView {
public:
  BonusPopup(const std::vector<GainedItem>& rewards, base::Callback<void(bool isFetched)> onEnd);

  // Locks the button until the next gift for time spent online is due.
  void startCountdown();

  // A whole title plate: `plate 340x64 title` in art.txt.
  engine::Sprite& sprite5_title() const { return *_title; }
  // Its pictures, 180 x 64, carry their own caption.
  engine::Button& bn_startReward() const { return *_startReward; }

private:
  void showRemaining();
  void startRewardCallback();
  void onClosed() override;

  base::Callback<void(bool)> _confirmCallback;
  engine::Sprite* _title = nullptr;
  engine::Button* _startReward = nullptr;
  engine::Label* _labelTime = nullptr;
  engine::Timer _scheduler;
  int64_t _remaining = 0;
};

}  // namespace client
