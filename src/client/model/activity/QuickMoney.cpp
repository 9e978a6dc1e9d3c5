/*
 * Reads the uses, costs and possible wins of the quick-money activity from config and progress,
 * and works out a win from the gold before and after a use. Apart from that, SlotWheels plays an
 * amount as digits: start sets it, and each tick then moves the wheels until they stop one by one
 * and finally reset.
 */
#include "client/model/activity/QuickMoney.h"

#include <fmt/format.h>

#include "base/Date.h"
#include "client/config/AllConfig.h"
#include "client/model/activity/Activity.h"
#include "client/model/player/Player.h"
#include "config/activity.pb.h"
#include "config/item.pb.h"
#include "protocol/activity.pb.h"

namespace client {
namespace {

// Hundredths of a step.
constexpr int kStepGain = 20;
constexpr int kAimAfter = 190;
constexpr int kSlowingStart = 10;
constexpr int kSlowingStep = 15;
constexpr int kResetAfterTicks = 75;

// Takes the third number of the drop's first or last entry, or 0 when it is absent. leastOf and
// mostOf are therefore right only while the entries run from the smallest count to the largest.
int64_t countOfEntry(const cfg::QuickmoneyConfig& row, bool isLast) {
  const auto* drop = AllConfig::drop().find(row.drop());
  if (!drop || drop->drop_data().empty()) return 0;
  const auto& entry = isLast ? *drop->drop_data().rbegin() : drop->drop_data(0);
  return entry.array_size() > 2 ? entry.array(2) : 0;
}

std::string dayText(const base::Date& date) { return fmt::format("{}月{}日", date.month, date.day); }

}  // namespace

QuickMoney::QuickMoney() : _use(this, &QuickMoney::onUsed, RequestWait::None) {}

int QuickMoney::usesMade() {
  return static_cast<int>(Activity::Instance().schedule().getActProgress(ACT_ID_QUICK_MONEY));
}

// The table has one row for each use, so its size is the limit.
int QuickMoney::usesAllowed() { return static_cast<int>(AllConfig::quickmoney().size()); }

const cfg::QuickmoneyConfig* QuickMoney::useRow(int use) { return AllConfig::quickmoney().find(use); }
int64_t QuickMoney::leastOf(const cfg::QuickmoneyConfig& row) { return countOfEntry(row, false); }
int64_t QuickMoney::mostOf(const cfg::QuickmoneyConfig& row) { return countOfEntry(row, true); }

std::string QuickMoney::datesText(int openDate, int closeDate) {
  const base::Date opens = base::Date::fromNumber(openDate);
  // The close date is the first day outside the event, so one day is taken off: a close on the 8th
  // is shown as the 7th at 23:59.
  const base::Date lastDay =
      base::Date::fromSeconds(base::Date::fromNumber(closeDate).toSeconds() - base::kDay);
  return fmt::format("{} -- {}23点59分", dayText(opens), dayText(lastDay));
}

void QuickMoney::use() {
  // Kept from the time of sending, because the progress may have moved on by the time the reply
  // comes.
  _usesAtSend = usesMade();
  _use.send(proto::ReqUseQuickMoney());
}

// The gold is read here, just before the reply's sync is applied: any other change of gold since the tab
// was drawn is not winnings.
void QuickMoney::onUsed(const proto::ReqUseQuickMoneyResult& reply) {
  if (reply.state() != reply.Success) return;
  // Rows are numbered from 1: with 2 uses made at sending, this use is row 3.
  const auto* row = useRow(_usesAtSend + 1);
  _paid = row ? row->money_cost() : 0;
  _goldBefore = player().getMoney();
}

// The cost is added back because it left the purse along with the win: from 100 gold, paying 30
// and ending at 150 means a win of 80. Later changes of gold would distort it.
int64_t QuickMoney::lastWin() const { return player().getMoney() - _goldBefore + _paid; }

void SlotWheels::start(int64_t amount) {
  _amount = fmt::format("{}", amount);
  _stopping = 1;
  _step = 0;
  // One wheel aims or slows at a time, so _step and _slowing are shared and must start afresh for
  // each wheel.
  _slowing = 1;
  _ticksAfterStop = 0;
  _phases.fill(Phase::Spinning);
  _phases[0] = Phase::Aiming;
  _isRunning = true;
}

int SlotWheels::targetDigit() const {
  const int fromRight = _stopping;
  // Wheel 1 shows the rightmost digit: 250 gives 0, 5, 2, and the wheels beyond its length stop at
  // 0.
  if (fromRight > std::ssize(_amount)) return 0;
  return _amount[_amount.size() - fromRight] - '0';
}

SlotWheels::Event SlotWheels::tick() {
  if (!_isRunning) return Event::None;
  Event event = Event::None;
  for (int wheel = 1; wheel <= kWheels; ++wheel) {
    Phase& phase = _phases[wheel - 1];
    switch (phase) {
      case Phase::Spinning: advance(wheel); break;
      case Phase::Aiming:
        _step += kStepGain;
        // The gain of 20 a tick first passes 190 on the tenth tick, so a wheel spins at least nine
        // ticks before its digit is compared.
        if (_step >= kAimAfter && digit(wheel) == targetDigit()) {
          _step = kSlowingStart;
          phase = Phase::Slowing;
        } else {
          advance(wheel);
        }
        break;
      case Phase::Slowing:
        _step += kStepGain;
        // The first slowing tick has 10 + 20 = 30 against 15 * 1, so the wheel moves off its
        // target at once; otherwise the test below would stop it there. Each later move needs 15
        // more, so the moves come further apart until the target returns.
        if (_step >= kSlowingStep * _slowing) {
          advance(wheel);
          ++_slowing;
          _step = 0;
        }
        if (digit(wheel) == targetDigit()) {
          phase = Phase::Stopped;
          ++_stopping;
          if (_stopping > kWheels) {
            _ticksAfterStop = 0;
            event = Event::AllStopped;
          } else {
            _step = 0;
            _slowing = 1;
            // The loop reaches this wheel next, so it starts aiming within the same tick.
            _phases[_stopping - 1] = Phase::Aiming;
          }
        }
        break;
      case Phase::Stopped: break;
    }
  }
  // The tick that returns AllStopped already counts as 1, so the reset follows 75 ticks later,
  // when the count reaches 76.
  if (std::ranges::all_of(_phases, [](Phase phase) { return phase == Phase::Stopped; }) &&
      ++_ticksAfterStop > kResetAfterTicks) {
    reset();
    return Event::Reset;
  }
  return event;
}

void SlotWheels::reset() {
  _digits.fill(0);
  _phases.fill(Phase::Spinning);
  _isRunning = false;
}

}  // namespace client
