/*
 * Offers a free meal during two daily time windows and keeps the claim button in step with them.
 * On entry it reads the windows, registers for replies and, inside a window, asks the server
 * whether the meal can still be claimed. A timer then runs from one window edge to the next and
 * switches the button by itself. A tap sends a claim, whose refusal arrives in updateByMsgState
 * and whose result arrives in eatPattyResult.
 */
#include "client/view/activity/ActivityBonusArmyView.h"

#include <cmath>

#include "client/common/Clock.h"
#include "client/common/EventType.h"
#include "client/common/Strings.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/activity.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kSparkleRes = 6010011;
constexpr float kSparkleSpread = 50;
constexpr double kGainInterval = 0.5;
constexpr float kGainLine = 40;

FreeMeal& meal() { return Activity::Instance().meal(); }

// Server time as minutes since midnight, seconds dropped: 12:30 gives 750. The window edges are
// compared on the same scale.
int minuteNow() {
  const base::Date now = Clock::Instance().getCurServerTimeAsTable();
  return now.hour * 60 + now.min;
}

std::string refusalOf(proto::AskForCanEatPattyResult::State state) {
  using Reply = proto::AskForCanEatPattyResult;
  switch (state) {
    case Reply::TimeIsNotValid: return _tr("is not the time");
    case Reply::hasEatPattyCount: return _tr("has award all");
    case Reply::HasEatPatty: return _tr("has award");
    default: return _tr("system error");
  }
}

}  // namespace

ActivityBonusArmyView::ActivityBonusArmyView(ActMenu menu) : ActivityTab(menu, "ActivityBonusArmyView") {
  LayoutBinding binding(*this, "ActivityBonusArmyViewCCB");
  Label* firstCaption = nullptr;
  Label* secondCaption = nullptr;
  Label* firstTime = nullptr;
  Label* secondTime = nullptr;
  binding.outlet("node_body", _body)
      .outlet("sprite_zhubao", _meal)
      .outlet("label_preTime1", firstCaption)
      .outlet("label_preTime2", secondCaption)
      .outlet("label_firstTime", firstTime)
      .outlet("label_secondTime", secondTime)
      .outlet("menu_fetch", _fetch)
      .outlet("node_sparkles", _sparkles)
      .on("fetchCallback", [this] { fetchCallback(); })
      .on("backCallback", &ActivityTab::backToHall);
  addChild(Layouts::Instance().load("ActivityBonusArmyView.ccbi", binding.requireEveryOutlet()));
  firstCaption->setText(_tr(Strings::TIMES_1));
  secondCaption->setText(_tr(Strings::TIMES_2));
}

void ActivityBonusArmyView::onEnter() {
  ActivityTab::onEnter();
  init();
}

void ActivityBonusArmyView::init() {
  // The model counts the edges from 1, the array from 0: entries 0 and 1 bound the first window, 2
  // and 3 the second.
  for (int position = 1; position <= 4; ++position) _windows[position - 1] = meal().getEatPattyTime(position);
  _body->setPositionY(screenSize().height - stripHeight());
  // The delegate and the listener are in place before askOnOpening, so that its answer finds this
  // view. Until then the button stays off.
  meal().setArmyDelegate(this);
  listen(meal().eaten(), &ActivityBonusArmyView::eatPattyResult);
  setInfoByFetchState(false);

  if (isInsideAWindow()) {
    meal().askOnOpening();
  } else {
    meal().setIsCanEatPatty(false);
  }
  countDownEatPattyTime();
  // The remaining time is worked out again when the app returns to the foreground, since the clock
  // has moved on while it was away.
  notifications().observe(kWillEnterForeground, this, [this] { countDownEatPattyTime(); });
}

void ActivityBonusArmyView::onExit() {
  ActivityTab::onExit();
  // Cleared only if it still points here, so a view that has registered since is not cut off.
  if (meal().getArmyDelegate() == this) meal().setArmyDelegate(nullptr);
  _timer.cancel();
  notifications().unobserveAll(this);
}

bool ActivityBonusArmyView::isInsideAWindow() const {
  const int now = minuteNow();
  // Both ends count as inside. With edges at 720 and 840, minute 840 still passes and 841 does
  // not.
  return (_windows[0] <= now && now <= _windows[1]) || (_windows[2] <= now && now <= _windows[3]);
}

bool ActivityBonusArmyView::isClaimable() const { return _fetch->isEnabled(); }

void ActivityBonusArmyView::setInfoByFetchState(bool isClaimable) {
  _fetch->setEnabled(isClaimable);
  _meal->setVisible(isClaimable);
  // Emptied before the early return and before new ones are added, so repeated calls never pile up
  // effects and a disabled state shows none.
  _sparkles->removeAllChildren();
  if (!isClaimable) return;
  for (const float side : {-kSparkleSpread, kSparkleSpread}) _res(kSparkleRes).showIn(*_sparkles, {side, 0});
}

void ActivityBonusArmyView::fetchCallback() {
  _playSnd(SFX_CLICK);
  // The time is checked again at the tap, so a button left enabled past a window's end sends no
  // request.
  if (!isInsideAWindow()) return prompts().toast(_tr("is not the time"));
  meal().askToEat();
}

void ActivityBonusArmyView::updateByMsgState(const proto::AskForCanEatPattyResult& reply,
                                             std::optional<MealQuestion> asked) {
  const bool isOk = reply.state() == reply.Ok;
  // A refusal of the question asked on opening stays silent, because the player has not tapped
  // anything; the button is simply left as it was.
  if (asked == MealQuestion::Opening) {
    if (isOk) setInfoByFetchState(true);
    return;
  }
  // The claim's "Ok" has sent the meal already; what else comes tells the player why not.
  if (!isOk) prompts().toast(refusalOf(reply.state()));
}

void ActivityBonusArmyView::eatPattyResult(const proto::EatPattyResult& reply) {
  // Runs for every reply, refusals included, before the state is looked at.
  updateTips();
  if (reply.state() == reply.NoRight) return prompts().toast(_tr("can not fetch award"));
  if (reply.state() != reply.Ok) return;
  setInfoByFetchState(false);
  const GainedItems& gains = meal().lastGains();
  // Each gain starts 40 lower and half a second later than the one before: the third is at -120
  // after 1 second.
  for (int i = 0; i < std::ssize(gains); ++i)
    prompts().floatGain(gains[i], -kGainLine * (i + 1), kGainInterval * i);
}

// Arms one timer for the next window edge. The old one is cancelled first, because this also runs
// on entry and on return to the foreground, and two timers would switch the button twice. Once the
// day's windows are over none is armed.
void ActivityBonusArmyView::countDownEatPattyTime() {
  _timer.cancel();
  const FreeMeal::Phase phase = FreeMeal::getStateAndLeftTimeForEatPatty(true);
  if (phase.state == FreeMeal::State::OverForToday) return;
  _timer = scheduler().after(static_cast<double>(phase.seconds),
                             {this, [this, armedIn = phase.state](double) { onWindowTimer(armedIn); }});
}

// The windows open and close without asking the server.
void ActivityBonusArmyView::onWindowTimer(FreeMeal::State armedIn) {
  // A timer armed while waiting marks an opening, any other a closing. The last call arms the next
  // edge, which keeps the chain going until the day is over.
  const bool opens = armedIn == FreeMeal::State::Waiting;
  setInfoByFetchState(opens);
  meal().setIsCanEatPatty(opens);
  countDownEatPattyTime();
}

}  // namespace client
