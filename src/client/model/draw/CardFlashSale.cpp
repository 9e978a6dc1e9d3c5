/*
 * Prices, checks and sends the draws of the limited-time sale and keeps the last result. Pools and
 * prices are read from the config on each call; the countdown and the guarantee are worked out
 * from the player's counters. A draw passes its gold check, then `send` notes its size and whether
 * it is free, and `onDrawn` uses these notes when the reply comes.
 */
#include "client/model/draw/CardFlashSale.h"

#include "base/Saturating.h"
#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "config/draw.pb.h"
#include "config/item.pb.h"
#include "protocol/draw.pb.h"

namespace client {
namespace {

constexpr int kOnce = 1, kTen = 10;
constexpr int kDaysPerWeek = 7;
constexpr int64_t kDay = 86400;
// 1 January 1970 was a Thursday, the fifth day counted from Sunday.
constexpr int kEpochWeekday = 4;

int64_t now() { return Clock::Instance().getCurServerUtcTime(); }

}  // namespace

CardFlashSale::CardFlashSale() : _draw(this, &CardFlashSale::onDrawn) {}

int CardFlashSale::weekday() {
  const int64_t local = Clock::Instance().getCurServerTime();
  // Rounds down for times before 1970 too: -1 second gives day -1, and not day 0 as plain division
  // would. That day then comes out as weekday 4, a Wednesday.
  const int64_t days = local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
  return int(((days + kEpochWeekday) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek) + 1;
}

const cfg::GreatBonusConfig* CardFlashSale::rowOf(int country, int dropCount) {
  return AllConfig::greatbonus().findIf([country, dropCount](const cfg::GreatBonusConfig& row) {
    return row.country() == country && row.drop_count() == dropCount;
  });
}

std::vector<int> CardFlashSale::poolOf(int country, int weekday) {
  // Both rows of a country hold the same pools.
  const auto* row = AllConfig::greatbonus().findIf(
      [country](const cfg::GreatBonusConfig& row) { return row.country() == country; });
  // Weekdays count from 1 and the row's drops from 0, so a row with 7 drops accepts weekdays 1 to
  // 7.
  if (!row || weekday < 1 || weekday > row->drops_size()) return {};
  const auto* drop = AllConfig::drop().find(row->drops(weekday - 1));
  std::vector<int> units;
  if (!drop) return units;
  for (const auto& entry : drop->drop_data()) {
    // The unit id is the second value of an entry; a shorter entry is passed over.
    if (entry.array_size() >= 2) units.push_back(entry.array(1));
  }
  return units;
}

CardFlashSale::Prices CardFlashSale::pricesOf(int country) {
  Prices prices;
  if (const auto* ten = rowOf(country, kTen)) prices.ten = ten->cost();
  if (const auto* once = rowOf(country, kOnce)) {
    prices.once = once->cost();
    prices.guarantee = once->replace_count();
  }
  return prices;
}

int64_t CardFlashSale::secondsToFree() {
  // A sum that would overflow stays at the limit and does not wrap round to a time long past.
  return base::saturatedSum(player().getLastFreeGreatTime(),
                            initData(InitData::FreeGreatDrawMinutes) * base::kMinute) -
         now();
}

int CardFlashSale::drawsToGuarantee(int period) {
  if (period <= 0) return 0;
  // With a period of 10, 23 draws made leave 7 to go. After 20 the result is 10 and not 0, as a
  // new period has begun.
  return period - player().getDrawCardGreatCount() % period;
}

void CardFlashSale::drawOnce(int country) {
  // Asked once, so that the gold check and the flag in the request agree even if the countdown
  // ends in between.
  const bool free = isFree();
  if (!free && pricesOf(country).once > player().getMoney()) return gameData().notifyForPoorMoney();
  send(country, kOnce, free);
}

void CardFlashSale::drawTen(int country) {
  if (pricesOf(country).ten > player().getMoney()) return gameData().notifyForPoorMoney();
  send(country, kTen, false);
}

bool CardFlashSale::send(int country, int dropCount, bool isFree) {
  const auto* row = rowOf(country, dropCount);
  // Leaves before the notes change, so a missing row does not disturb those of an earlier draw.
  if (!row) return false;
  _lastWasTen = dropCount == kTen;
  _sentFree = isFree;
  proto::GreatDrawCardC2S request;
  request.set_configid(row->id());
  request.set_free(isFree ? 1 : 0);
  _draw.send(request);
  return true;
}

// The free time goes by what was sent, not by the countdown as it stands when the reply comes.
void CardFlashSale::onDrawn(const Reply& reply) {
  const bool wasFree = _sentFree.value_or(false);
  _sentFree.reset();
  // A refused draw keeps the earlier results and does not use up the free time.
  if (reply.error() != Reply::NO_ERROR_CODE) return;
  if (wasFree && !_lastWasTen) player().setLastFreeGreatTime(now());
  _results = LotteryResults::ofPaidDraw(reply.client(), reply.cards());
}

}  // namespace client
