/*
 * Compares the server's time of day with two config windows to tell when a meal is served, and
 * asks the server whether the player may eat. The answer sets the flag, may send the eat request,
 * and then reaches the listener. The reply to eating clears the flag and, on success, takes in the
 * gains.
 */
#include "client/model/activity/FreeMeal.h"

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/framework/Net.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "config/activity.pb.h"
#include "protocol/activity.pb.h"

namespace client {
namespace {

// Rows of the daily events.
constexpr int kLunch = 5;
constexpr int kDinner = 6;

int64_t minuteOfDay() { return Clock::Instance().getCurServerTimeAsTable().secondOfDay() / base::kMinute; }

bool isServing(int meal) {
  const auto& window = AllConfig::dailyevent().at(meal);
  const int64_t now = minuteOfDay();
  // Both ends count, so the whole closing minute is still inside the window.
  return window.open_time() <= now && now <= window.close_time();
}

}  // namespace

FreeMeal::FreeMeal()
    : _ask(this, &FreeMeal::askForCanEatPattyResult), _eat(this, &FreeMeal::eatPattyResult) {}

int FreeMeal::getEatPattyTime(int position) {
  const auto& window = AllConfig::dailyevent().at(position <= 2 ? kLunch : kDinner);
  return position % 2 == 1 ? window.open_time() : window.close_time();
}

FreeMeal::Phase FreeMeal::getStateAndLeftTimeForEatPatty(bool canEat) {
  const int64_t now = minuteOfDay();
  for (const int meal : {kLunch, kDinner}) {
    const auto& window = AllConfig::dailyevent().at(meal);
    // Whole minutes turned into seconds: at minute 700, with an opening at 720, this gives 20 * 60
    // = 1200.
    if (now < window.open_time()) return {State::Waiting, (window.open_time() - now) * base::kMinute};
    // Without canEat an open window is passed over: during lunch the result is the wait for
    // dinner, and during dinner it is OverForToday. In the closing minute itself the result is
    // Open with 0 seconds.
    if (now <= window.close_time() && canEat)
      return {State::Open, (window.close_time() - now) * base::kMinute};
  }
  return {State::OverForToday, 0};
}

int FreeMeal::getEatPattyTimeIdx() { return isServing(kLunch) ? 0 : 1; }

// Leaves _asked as it is, unlike the two questions below.
void FreeMeal::askForCanEatPatty() { _ask.send(proto::AskForCanEatPatty(), RequestWait::None); }

void FreeMeal::askOnOpening() {
  _asked = MealQuestion::Opening;
  _ask.send(proto::AskForCanEatPatty());
}

void FreeMeal::askToEat() {
  _asked = MealQuestion::Claim;
  _ask.send(proto::AskForCanEatPatty());
}

void FreeMeal::setArmyDelegate(base::Weak<FreeMealListener> listener) {
  _listener = std::move(listener);
  _asked.reset();
}

void FreeMeal::checkEatPartyTime() {
  if (isServing(kLunch) || isServing(kDinner)) askForCanEatPatty();
}

void FreeMeal::askForCanEatPattyResult(const proto::AskForCanEatPattyResult& reply) {
  _canEat = reply.state() == reply.Ok;
  // The tab's last question stands until it asks again, so an answer to the model's own question, at a
  // reconnection, is taken as the answer to it: after a claim, an "Ok" eats the meal at once.
  if (_asked == MealQuestion::Claim && _canEat) _eat.send(proto::EatPatty());
  if (_listener) _listener->updateByMsgState(reply, _asked);
}

void FreeMeal::eatPattyResult(const proto::EatPattyResult& reply) {
  // Falls even when the meal is refused, and stays down until an Ok answer or setIsCanEatPatty
  // raises it.
  _canEat = false;
  _gained.clear();
  if (reply.state() != reply.Ok) return;
  _gained = package().getGainedItemsExt(reply.client_sync());
  package().parseClientSyncMsg(reply.client_sync());
}

}  // namespace client
