/*
 * Works out the pile of uncollected talent points from the server time and the player's bank, and
 * announces it on a timer. restart measures the pile, sets the next timer and then fires; it also
 * runs when a listener is added. Without a player it announces nothing and looks again after a
 * second.
 */
#include "client/model/talent/TalentProduction.h"

#include <algorithm>

#include "base/Saturating.h"
#include "client/common/Clock.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/model/talent/TalentData.h"

namespace client {
namespace {

constexpr double kSecondsBetweenLooksForPlayer = 1;

int64_t pointsPerInterval() { return TalentData::Instance().talentSystemConfig("int_restore_talentcount"); }
int64_t intervalSeconds() { return TalentData::Instance().talentSystemConfig("int_talent_restore_interval"); }

// A pile below 0 has to climb out first.
double secondsToNextPoint(const TalentProduct& product) {
  const double period = static_cast<double>(intervalSeconds()) / static_cast<double>(pointsPerInterval());
  // At 10 points per 3600 seconds a point takes 360 seconds. A pile of -2 is 3 points short of 1
  // and so waits 1080 seconds.
  return period * (1 - static_cast<double>(std::min<int64_t>(product.raw, 0)));
}

}  // namespace

TalentProduction::TalentProduction(TalentEvent<int64_t>& changed) : _changed(changed) {
  _changed.onAdded = {this, &TalentProduction::restart};
}

std::optional<TalentProduct> TalentProduction::current() {
  const Player* lord = gameData().getCurrentPlayer();
  if (!lord) return std::nullopt;

  const TalentBank& bank = lord->getTalentBankInfo();
  const int64_t elapsed =
      base::saturatedDifference(Clock::Instance().getCurServerUtcTime(), bank.talent_product_time);
  // Multiplying before dividing counts parts of an interval: 1000 seconds at 10 points per 3600
  // give 2 points. Rounding goes down, so -100 seconds give -1 rather than 0, and a clock that is
  // behind shows up as a negative pile.
  const int64_t raw = base::saturatedSum<int64_t>(
      bank.talent_product,
      base::floorDiv(base::saturatedProduct(elapsed, pointsPerInterval()), intervalSeconds()));
  if (raw < 0) base::log::warning("the clock is behind the talent production: {} points", raw);

  const int64_t cap = TalentData::Instance().talentSystemConfig("int_temp_max_cap");
  // With a cap of 100, a raw 120 is shown as 100 and full, and a raw -1 as 0.
  return TalentProduct{.shown = std::clamp<int64_t>(raw, 0, cap),
                       .raw = raw,
                       .isFull = raw >= cap,
                       .isBankFull = bank.talent_point >= lord->getTalentBankMaxPoint()};
}

void TalentProduction::restart() {
  const std::optional<TalentProduct> product = current();
  const double wait = product ? secondsToNextPoint(*product) : kSecondsBetweenLooksForPlayer;
  _timer.cancel();
  _timer = engine::scheduler().after(wait, {this, &TalentProduction::restart});
  if (product) _changed.fire(product->shown);
}

}  // namespace client
