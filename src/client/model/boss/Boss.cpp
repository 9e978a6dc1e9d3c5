/*
 * Combines one boss's config row with what the server reports of it. Health arrives as a share of
 * the total, while the state and the left time are worked out from a date the caller passes in,
 * both resting on the same search for the next valid weekday. The results are stored, so the
 * getters return what the last update left.
 */
#include "client/model/boss/Boss.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "config/battle.pb.h"
#include "config/boss.pb.h"
#include "protocol/boss.pb.h"

namespace client {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kEveryDay = -1;
constexpr int kWhole = 10000;
constexpr int kTopRankSize = 3;
// A boss that is not open counts as killed, except for these last seconds of its window.
constexpr int64_t kClosingSeconds = 10;

std::set<int> weekDaysOf(const cfg::BossInitDataConfig& row) {
  const std::set<int> days(row.week_date().begin(), row.week_date().end());
  return days.contains(kEveryDay) ? std::set{0, 1, 2, 3, 4, 5, 6} : days;
}

}  // namespace

// The row is held by reference, so the config table must outlive the boss.
Boss::Boss(const cfg::BossInitDataConfig& row)
    : _row(row),
      _weekDays(weekDaysOf(row)),
      _totalHp(AllConfig::battle().at(row.level()).boss_hp()),
      _hp(_totalHp) {}

int Boss::getId() const { return _row.id(); }
const std::string& Boss::getName() const { return _row.event_name(); }
int Boss::getMap() const { return _row.stage(); }
int Boss::getHeadPicId() const { return _row.head_pic(); }
int Boss::getUnitPicId() const { return _row.unit_pic(); }
int Boss::getNameImgId() const { return _row.boss_name(); }
int Boss::getLevel() const { return _row.level(); }
int64_t Boss::openTime() const { return _row.open_time() * base::kMinute; }
int64_t Boss::closeTime() const { return _row.close_time() * base::kMinute; }

// Multiplying first keeps the fraction until the end: 2500 of a total of 999 gives 249, rounded
// down.
void Boss::setHpShare(int tenThousandths) { _hp = base::floorDiv(_totalHp * tenThousandths, kWhole); }

void Boss::updateTopPlayerRank(const proto::BossRank& rank) {
  _topRank.clear();
  for (int place = 0; place < std::min(kTopRankSize, rank.rank_size()); ++place) {
    _topRank.push_back({rank.rank(place).name(), rank.rank(place).damage()});
  }
}

int Boss::getRecentValidDayOffset(const base::Date& now) const {
  if (_weekDays.empty()) return kDaysPerWeek;
  const int today = now.wday - 1;
  // Once today's window is over, the search starts from tomorrow. With days 1 and 3, late on day 3
  // nothing follows, so the first day wraps round: 7 + 1 - 3 = 5.
  const auto day = _weekDays.lower_bound(now.secondOfDay() > closeTime() ? today + 1 : today);
  return (day != _weekDays.end() ? *day : kDaysPerWeek + *_weekDays.begin()) - today;
}

BossState Boss::updateBossState(const base::Date& now) {
  // These two states end only through setBossState, so the clock cannot close a boss that the
  // server has opened.
  if (_state == BossState::FIGHTING || _state == BossState::WAITING_FOR_OPEN) return _state;
  if (now.toNumber() < _row.open_date() || now.toNumber() > _row.close_date()) return _state;

  if (getRecentValidDayOffset(now) != 0 || now.secondOfDay() < openTime()) {
    _state = BossState::BEFORE_OPEN;
  } else {
    // With a closing time of 46800, the boss is KILLED up to second 46789 and CLOSE from 46790.
    _state = now.secondOfDay() < closeTime() - kClosingSeconds ? BossState::KILLED : BossState::CLOSE;
  }
  return _state;
}

int64_t Boss::updateLeftTime(const base::Date& now) {
  const int64_t time = now.secondOfDay();
  const int days = getRecentValidDayOffset(now);
  if (now.toNumber() < _row.open_date() || now.toNumber() >= _row.close_date()) {
    _leftTime = kFarAway;
  } else if (days == 0 && time >= openTime() && time < closeTime()) {
    _leftTime = closeTime() - time;
  } else {
    // Opening at 43200, with the time at 50000 and one day to go: 43200 - 50000 + 86400 = 79600.
    _leftTime = openTime() - time + days * base::kDay;
  }
  return _leftTime;
}

}  // namespace client
