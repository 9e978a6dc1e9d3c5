/*
 * Shows the draw rebate of one kind and lets the player claim it. The constructor picks the kind
 * from the menu, loads the layout and subscribes to claim replies; the first onEnter() places the
 * frame and copies the matching record from Mall. Labels, button states and two countdowns come
 * from that copy, and the countdowns then subtract a second per tick without asking the clock
 * again. A claim goes out through DrawRebate, and its effect shows only when a reply without an
 * error arrives.
 */
#include "client/view/activity/ActivityFreeRebate.h"

#include <algorithm>

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/helper/TimeText.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/activity/Activity.h"
#include "client/model/draw/Mall.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/activity.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/draw.pb.h"

namespace client {
using namespace engine;
namespace {

// The tick functions subtract 1 per call, so this period and the unit of both countdowns must stay
// in step.
constexpr double kSecond = 1;
// The kind's own background leaves a little more room at its foot.
constexpr float kClaimLift = 12;
constexpr char kOneDrawBackground[] = "img/activity/bg_miandanOne.png";
constexpr char kTenDrawBackground[] = "img/activity/bg_miandanTen.png";
constexpr char kFinishedMark[] = "img/activity/activity_finish_mark.png";
// Where the tips stood, clear of the countdown and the amount.
constexpr Vec2 kFinishedMarkPlace{510, 425};

int kindOf(ActMenu menu) {
  return menu == ActMenu::REBATE_TEN ? ActivityFreeRebate::kTenDrawKind : ActivityFreeRebate::kOneDrawKind;
}

int slotOf(int kind) {
  return kind == ActivityFreeRebate::kTenDrawKind ? Mall::kTenDrawRebate : Mall::kOneDrawRebate;
}

DrawRebate& drawRebate() { return Activity::Instance().drawRebate(); }

}  // namespace

ActivityFreeRebate::ActivityFreeRebate(ActMenu menu)
    : ActivityTab(menu, "ActivityFreeRebate"), _kind(kindOf(menu)) {
  LayoutBinding binding(*this, "ActivityFreeRebateCCB");
  Label* caption = nullptr;
  Node* endTimeArea = nullptr;
  binding.outlet("node_frame", _frame)
      .outlet("rewardBtn", _claim)
      .outlet("lotteryBtn", _lottery)
      .outlet("label_rebate", _claimable)
      .outlet("label_leftTime", _releaseTime)
      .outlet("totalTime", _endTime)
      .outlet("label_actLeftTime", caption)
      .outlet("label_count", _drawsLeft)
      .outlet("reward_money", _pending)
      .outlet("tip0Node", _runningTip)
      .outlet("tips1Node", _drawsTip)
      .outlet("tips2Node", _pendingTip)
      .outlet("rebateMainBg", _background)
      .outlet("totalTimeNode", endTimeArea)
      .on("fetchCallback", [this] { fetchCallback(); })
      .on("entryLotteryCallback", [this] { entryLotteryCallback(); });
  addChild(Layouts::Instance().load("ActivityFreeRebate.ccbi", binding.requireEveryOutlet()));

  // The reply is heard until the tab leaves.
  listen(drawRebate().claimed(), &ActivityFreeRebate::queryDrawCardRebateResultS2C);
  _drawsTip->setVisible(true);
  caption->setText(_tr("rebase left time"));
  _background->setFrame(SpriteFrame(_kind == kTenDrawKind ? kTenDrawBackground : kOneDrawBackground));
  // The casts give the braced list one element type, which a Button* and a Label* would not deduce
  // to.
  for (Node* lifted : {static_cast<Node*>(_claim), static_cast<Node*>(_claimable)})
    lifted->setPositionY(lifted->position().y + kClaimLift);
}

void ActivityFreeRebate::onEnter() {
  ActivityTab::onEnter();
  // The exchange returns the old flag, so only the first entry goes on. A second pass over an
  // ended offer would add another mark and call removeFromParent() through a null _lottery.
  if (std::exchange(_isInitialised, true)) return;
  // Centred in the room between the strip and the bottom menu.
  const float top = screenSize().height - stripHeight();
  const float bottom = footHeight();
  // The max() keeps the frame above the bottom menu when it is taller than the room. With top 900
  // and bottom 100, a frame 600 high gets y 200; one 900 high would get 50 and is held at 100.
  _frame->setPosition({(screenSize().width - _frame->size().width) / 2,
                       bottom + std::max(0.f, (top - bottom - _frame->size().height) / 2)});
  // The zeros go in first: initShowData() overwrites them if there is a record, and they stay if
  // there is none.
  initOutLineLabel();
  initShowData();
}

// The two countdowns read best outlined, as the layout draws them.
void ActivityFreeRebate::initOutLineLabel() {
  _releaseTime->setText(clockText(0));
  _endTime->setText(clockText(0));
}

bool ActivityFreeRebate::canClaim() const { return _claim->isEnabled(); }
const std::string& ActivityFreeRebate::claimableText() const { return _claimable->text(); }

void ActivityFreeRebate::initShowData() {
  const int64_t now = Clock::Instance().getCurServerUtcTime();
  const Mall::RebateSlots& slots = Mall::Instance().getRebateData();
  const bool hasAny = std::ranges::any_of(slots, [](const auto& slot) { return slot.has_value(); });
  if (!hasAny || !slots[slotOf(_kind)]) {
    _claim->setEnabled(false);
    return;
  }
  // A copy: the tab shows the record as it was when it opened.
  _record = *slots[slotOf(_kind)];
  _toRelease = _record->rebateTime - now;
  _toEnd = _record->rebateEndTime - now;
  const bool isRunning = _toEnd > 0;
  if (!isRunning) {
    _runningTip->setVisible(false);
    _drawsTip->setVisible(false);
    _pendingTip->setVisible(false);
    auto* mark = _frame->add<Sprite>(kFinishedMark);
    mark->setName("rebateFinished");
    mark->setPosition(kFinishedMarkPlace);
    _lottery->removeFromParent();
    _lottery = nullptr;
  }
  _releaseTime->setText(clockText(_toRelease));
  _endTime->setText(clockText(_toEnd));
  _endTimer = scheduler().every(kSecond, {this, [this](double) { tickEnd(); }});

  _claimable->setText(std::to_string(_record->rebateMoney));
  if (_record->rebateMoney == 0) _claim->setEnabled(false);
  // An ended offer can still have money to claim, but it gets no release timer, so its release
  // label stands still.
  if (!isRunning) return;

  _releaseTimer = scheduler().every(kSecond, {this, [this](double) { tickRelease(); }});
  const auto* offer = AllConfig::activity_rebate().find(_record->rebateId);
  // A missing config counts as 0 draws needed, which leads to the pending tip. With 10 draws
  // needed and 7 made, the tab shows 3 left; from the tenth on it shows the waiting sum instead.
  const int64_t drawsLeft = int64_t{offer ? offer->rebate_once_count() : 0} - _record->currentDrawCount;
  _drawsTip->setVisible(drawsLeft > 0);
  _pendingTip->setVisible(drawsLeft <= 0);
  if (drawsLeft > 0) {
    _drawsLeft->setText(std::to_string(drawsLeft));
  } else {
    _pending->setText(std::to_string(_record->rebateTemMoney));
  }
}

// An offer that ends while the tab shows loses its running tip, and nothing else.
void ActivityFreeRebate::tickEnd() {
  _toEnd -= 1;
  if (_toEnd <= 0) _runningTip->setVisible(false);
  _endTime->setText(clockText(_toEnd));
}

void ActivityFreeRebate::tickRelease() {
  _toRelease -= 1;
  _releaseTime->setText(clockText(_toRelease));
  // The flag is set only once _toRelease is 0 or less, because the test stops at the first true
  // side. The waiting sum is thus offered a single time, and later ticks cannot enable the button
  // again after it is claimed. If the release had passed before the tab opened, the first tick
  // offers it.
  if (_toRelease > 0 || std::exchange(_isReleaseOffered, true)) return;
  if (_record->rebateTemMoney > 0) {
    _claimable->setText(std::to_string(_record->rebateTemMoney));
    _claim->setEnabled(true);
  }
}

void ActivityFreeRebate::fetchCallback() {
  _playSnd(SFX_CLICK);
  if (_record) drawRebate().claim(_record->rebateId);
}

void ActivityFreeRebate::entryLotteryCallback() {
  _playSnd(SFX_CLICK);
  navigator().go(route::Lottery{});
}

// An error changes nothing, so the player can tap again. After a success the button is greyed, yet
// a release still to come enables it again through tickRelease() if money is waiting.
void ActivityFreeRebate::queryDrawCardRebateResultS2C(const DrawRebate::Reply& reply) {
  if (reply.error() != DrawRebate::Reply::NO_ERROR_CODE) return;
  const GainedItems& gains = drawRebate().lastGains();
  prompts().floatGains(gains);
  _claim->setEnabled(false);
  _claimable->setText("0");
}

}  // namespace client
