/*
 * Shows the rewards and answers the callback with true from the fetch button or false from
 * onClosed. Both take the callback out of its member before calling it, so that the close after a
 * fetch finds it already gone. The optional countdown keeps the button disabled until the next
 * online gift is due.
 */
#include "client/view/component/popup/BonusPopup.h"

#include "base/Saturating.h"
#include "client/common/Clock.h"
#include "client/framework/Localization.h"
#include "client/model/hub/OnlineBonus.h"
#include "client/model/player/Player.h"
#include "client/view/component/controls/RewardStrip.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;

std::shared_ptr<BonusPopup> PopupView::createBonusPopup(const GainedItems& rewards,
                                                        base::Callback<void(bool)> onEnd, bool hasCountdown) {
  auto popup = make<BonusPopup>(rewards, std::move(onEnd));
  if (hasCountdown) popup->startCountdown();
  return popup;
}

BonusPopup::BonusPopup(const GainedItems& rewards, base::Callback<void(bool)> onEnd)
    : PopupView("BonusPopup", PopupType::BONUS), _confirmCallback(std::move(onEnd)) {
  engine::LayoutBinding binding(*this);
  binding.outlet("sprite5_title", _title)
      .outlet("bn_startReward", _startReward)
      .outlet("label_time", _labelTime)
      .on("startFetchReward", this, &BonusPopup::startRewardCallback);
  const Layout& layout = init(binding, "pop_bg5", "bn_startReward");
  RewardStrip::showIn(layout.get("node5_content"), rewards, touchPriority(), &layout.get("sprite5_arrow"));
  growIn();
}

void BonusPopup::startCountdown() {
  const auto& gifts = OnlineBonus::Instance().getOnlineBonusArray();
  const auto next = static_cast<size_t>(player().getOnlineRewardCount());
  // No gift is left to wait for, so the button is disabled and no timer starts.
  if (next >= gifts.size()) return _startReward->setEnabled(false);

  // Time since the current start plus the time already counted. For a gift at 300 seconds, 100
  // since the start and 50 from before leave 150, shown as 02:30.
  const int64_t elapsed = base::saturatedSum(
      base::saturatedDifference(Clock::Instance().getCurServerUtcTime(), player().getOnlineRewardStartTime()),
      player().getOnlineRewardTime());
  _remaining = base::saturatedDifference<int64_t>(gifts[next].time, elapsed);
  if (_remaining <= 0) return;

  showRemaining();
  _scheduler = schedule(1, [this] {
    // The tick that reaches 0 stops the timer, and showRemaining then enables the button and
    // empties the label.
    if (--_remaining <= 0) _scheduler.cancel();
    showRemaining();
  });
}

void BonusPopup::showRemaining() {
  const bool isDue = _remaining <= 0;
  _startReward->setEnabled(isDue);
  // Minutes are not split into hours: 3700 seconds read 61:40.
  _labelTime->setText(isDue ? "" : raw_format("%02d:%02d", _remaining / 60, _remaining % 60));
}

void BonusPopup::startRewardCallback() {
  std::exchange(_confirmCallback, {})(true);
  close();
}

void BonusPopup::onClosed() { std::exchange(_confirmCallback, {})(false); }

}  // namespace client
