/*
 * Builds one row of the boss list and keeps it current on its own. The constructor reads state and
 * seconds left from one and the same server time, lets updateByState choose badges, buttons and
 * captions, draws the pictures and starts the countdown. From then on tick lowers _leftTime
 * without asking the clock again, and at zero it may write the next state both to the shared Boss
 * and to the row. Joining stores the boss as the activity model's target and then asks the hall to
 * open the fight; the hall is reached through the weak list pointer, which setDelegate fills after
 * construction.
 */
#include "client/view/boss/ActivityBossListItem.h"

#include <fmt/format.h>

#include "client/common/Clock.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/boss/BossFight.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr char kBackground[] = "img/activity/bg_boss.png";
constexpr Color kNotOpenGrey{166, 166, 166};
constexpr float kNamePlateDrop = 15;
// The millions of a resource id that name a frame of a sheet.
constexpr int kFrameKind = 3;
constexpr int kIdKindDivisor = 1000000;

// A picture of the resource, or a grey copy of it, anchored at its lower left corner.
void showIn(Node& holder, int resourceId, bool isGrey, Vec2 offset = {}) {
  holder.removeAllChildren();
  // Grey needs a sprite frame. When the resource has none, the code falls through to the ordinary
  // picture, so the holder is not left empty just because a grey copy is impossible.
  if (isGrey) {
    if (const SpriteFrame frame = _resFrame(resourceId)) {
      auto* sprite = holder.add<Sprite>(frame);
      sprite->setGray(true);
      sprite->setAnchor({0, 0});
      sprite->setPosition(offset);
      return;
    }
  }
  if (const Res res = _res(resourceId)) {
    res.node->setAnchor({0, 0});
    res.showIn(holder, offset);
  }
}

}  // namespace

ActivityBossListItem::ActivityBossListItem(std::shared_ptr<Boss> boss)
    : BaseView("ActivityBossListItem"), _boss(std::move(boss)) {
  LayoutBinding binding(*this, "ActivityBossListItemCCB");
  binding.outlet("node_bg", _bg)
      .outlet("node_card", _card)
      .outlet("node_nameLevel", _nameLevel)
      .outlet("label_preTime", _preTime)
      .outlet("label_leftTime", _leftTimeLabel)
      .outlet("sprite_notOpen", _notOpen)
      .outlet("sprite_fighting", _fighting)
      .outlet("sprite_death", _death)
      .outlet("sprite_waiting", _waiting)
      .outlet("bn_joinIn", _joinIn)
      .outlet("bn_look", _look)
      .outlet("layer_gray", _grayLayer)
      .on("joinInCallback", this, &ActivityBossListItem::joinInCallback);
  const NodePtr layout = Layouts::Instance().load("ActivityBossListItem.ccbi", binding.requireEveryOutlet());
  setSize(layout->size());
  addChild(layout);
  _joinIn->setName("bossJoin" + std::to_string(_boss->getId()));
  // The grey join button of a boss that is not out yet says so, rather than answer nothing.
  _joinIn->refused.connect(this, [](Button&) { prompts().toast(_tr("boss_is_close")); });

  // One reading of the server clock serves both calls below, so the state and the time left cannot
  // fall on different sides of a change.
  const base::Date now = Clock::Instance().getCurServerTimeAsTable();
  const BossState state = _boss->updateBossState(now);
  updateByState(state);
  showPictures(state);
  _leftTime = _boss->updateLeftTime(now);
  _leftTimeLabel->setText(formatLeftTime(_leftTime));
  CountDownTime();
}

void ActivityBossListItem::showPictures(BossState state) {
  const bool isKilled = state == BossState::KILLED;
  _bg->removeAllChildren();
  auto* background = _bg->add<Sprite>(kBackground);
  background->setAnchor({0, 0});
  background->setGray(isKilled);
  showIn(*_card, _boss->getHeadPicId(), isKilled);
  // A plate that is no frame of a sheet has no grey copy: the ordinary one stands in for it.
  const int plate = _boss->getNameImgId();
  // For example, a plate id of 3000012 gives 3 when divided and may be drawn grey, while 2000012
  // gives 2 and keeps its colours even when the boss is killed.
  showIn(*_nameLevel, plate, isKilled && plate / kIdKindDivisor == kFrameKind, {0, -kNamePlateDrop});
}

std::string ActivityBossListItem::formatLeftTime(int64_t seconds) {
  // Only more than a full day is shown in days: 90000 seconds round up to 2 days, but exactly
  // 86400 fall through and read 24:00:00. Below that, 3725 seconds read 01:02:05, and a negative
  // value is raised to zero first.
  if (seconds > base::kDay) return fmt::format("{}{}", (seconds + base::kDay - 1) / base::kDay, _tr("day"));
  seconds = std::max<int64_t>(0, seconds);
  return fmt::format("{:02}:{:02}:{:02}", seconds / base::kHour, seconds % base::kHour / base::kMinute,
                     seconds % base::kMinute);
}

void ActivityBossListItem::updateByState(BossState state) {
  using enum BossState;
  _grayLayer->setVisible(false);
  _notOpen->setVisible(state == CLOSE || state == BEFORE_OPEN);
  _death->setVisible(state == KILLED);
  _fighting->setVisible(state == FIGHTING);
  _waiting->setVisible(state == WAITING_FOR_OPEN);
  _look->setVisible(state == KILLED);
  _look->setEnabled(state == KILLED);
  _joinIn->setVisible(state != KILLED);
  _joinIn->setEnabled(state == FIGHTING);
  switch (state) {
    case CLOSE:
    case BEFORE_OPEN:
      _preTime->setText(_tr("open_time"));
      _preTime->setColor(kNotOpenGrey);
      _leftTimeLabel->setColor(kNotOpenGrey);
      break;
    case KILLED:
      _preTime->setText(_tr("close_time"));
      _grayLayer->setVisible(true);
      break;
    case FIGHTING: _preTime->setText(_tr("close_time")); break;
    case WAITING_FOR_OPEN:
      _preTime->setText(_tr("will_open"));
      _leftTimeLabel->setText("");
      break;
  }
}

void ActivityBossListItem::CountDownTime() {
  if (_leftTime <= 0) return;
  _leftTimeLabel->setText(formatLeftTime(_leftTime));
  // The running timer is cancelled before the next is taken, so a second call cannot make the row
  // lose two seconds at each tick.
  _timer.cancel();
  _timer = schedule(1, [this] { tick(); });
}

void ActivityBossListItem::tick() {
  // While time remains, this only redraws the label. The tick that reaches zero goes on to stop
  // the timer, move the state one step and hide the label.
  if (--_leftTime > 0) return _leftTimeLabel->setText(formatLeftTime(_leftTime));
  _timer.cancel();
  // The server's word comes later: meanwhile the list moves the boss on by itself.
  if (_boss->getBossState() == BossState::BEFORE_OPEN) {
    _boss->setBossState(BossState::WAITING_FOR_OPEN);
    updateByState(BossState::WAITING_FOR_OPEN);
  } else if (_boss->getBossState() == BossState::WAITING_FOR_OPEN) {
    _boss->setBossState(BossState::FIGHTING);
    updateByState(BossState::FIGHTING);
  }
  _leftTimeLabel->setVisible(false);
}

void ActivityBossListItem::joinInCallback() {
  _playSnd(SFX_CLICK);
  // The target has to be set before the hall switches views, because the fight screen shows the
  // model's target boss. If the list or its hall is gone, the target is still stored but no view
  // opens.
  Activity::Instance().bossFight().setTargetBoss(_boss);
  const ActivityTab* list = _list.get();
  if (ActivityHall* hall = list ? list->getDelegate() : nullptr) hall->enterViewByIndex(ActMenu::BOSS, true);
}

}  // namespace client
