#pragma once

#include <optional>

#include "client/model/activity/DrawRebate.h"
#include "client/model/draw/RebateRecord.h"
#include "client/view/activity/ActivityTab.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

// The rebate of the one-draw (kind 8) or ten-draw (kind 9) offer: what can be claimed now, the draws that
// still count, what waits for its release with the time to it, and the time to the offer's end. It reads the
// draw hall's record once, when it opens.
class ActivityFreeRebate : public ActivityTab {
public:
  static constexpr int kOneDrawKind = 8;
  static constexpr int kTenDrawKind = 9;

  explicit ActivityFreeRebate(ActMenu menu);

  int kind() const { return _kind; }
  const std::optional<RebateRecord>& record() const { return _record; }
  bool canClaim() const;
  const std::string& claimableText() const;
  int64_t toRelease() const { return _toRelease; }
  int64_t toEnd() const { return _toEnd; }

protected:
  void onEnter() override;

private:
  void initOutLineLabel();
  void initShowData();
  void tickEnd();
  void tickRelease();
  void fetchCallback();
  void entryLotteryCallback();
  void queryDrawCardRebateResultS2C(const DrawRebate::Reply& reply);

  int _kind;
  engine::Node* _frame = nullptr;
  engine::Button* _claim = nullptr;
  engine::Button* _lottery = nullptr;
  engine::Label* _claimable = nullptr;
  engine::Label* _releaseTime = nullptr;
  engine::Label* _endTime = nullptr;
  engine::Label* _drawsLeft = nullptr;
  engine::Label* _pending = nullptr;
  engine::Node* _runningTip = nullptr;
  engine::Node* _drawsTip = nullptr;
  engine::Node* _pendingTip = nullptr;
  engine::Sprite* _background = nullptr;
  std::optional<RebateRecord> _record;
  int64_t _toRelease = 0;
  int64_t _toEnd = 0;
  bool _isReleaseOffered = false;
  bool _isInitialised = false;
  engine::Scheduler::Timer _endTimer;
  engine::Scheduler::Timer _releaseTimer;
};

}  // namespace client
