/*
 * Turns the end times of talent and bank level-ups into events. Marks come in through updateBank,
 * markRising and markEnded; scheduleFinishes then queues them by end time and finishDue works
 * through the queue with a single timer. Whatever falls due is marked as ended and passed on by a
 * slightly delayed dispatch.
 */
#include "client/model/talent/TalentLevelUps.h"

#include "client/common/Clock.h"

namespace client {
namespace {

constexpr double kDispatchDelay = 0.05;

}  // namespace

void TalentLevelUps::forgetUnconfirmed() {
  _level_up_events.clear();
  // Confirmed ends stay, since a screen may still have to show them.
  std::erase_if(_level_end_events, [](const auto& mark) { return !mark.second; });
  // A bank that is done, or still awaits the answer and so has no end time, keeps its state.
  if (isBankRising()) _bank_level_up_status = {};
}

void TalentLevelUps::forgetAll() {
  cancelFinishes();
  _level_up_events.clear();
  _level_end_events.clear();
  _bank_level_up_status = {};
}

void TalentLevelUps::updateBank(int level, std::optional<int> newLevel, int64_t endTime) {
  // From level 3, a new level of 4 gives a confirmed end at 4. Without a different new level, a
  // nonzero end time means rising from 3. With neither, the state is cleared, unless it is a
  // finished level-up not yet shown.
  if (newLevel && *newLevel != level) {
    _bank_level_up_status = {
        .status = BankStatus::BANK_LEVELUP_DONE, .isConfirmed = true, .level = *newLevel};
  } else if (endTime != 0) {
    _bank_level_up_status = {.status = BankStatus::BANK_LEVELUP, .endTime = endTime, .level = level};
  } else if (_bank_level_up_status.status != BankStatus::BANK_LEVELUP_DONE) {
    _bank_level_up_status = {};
  }
}

bool TalentLevelUps::isBankRising() const {
  return _bank_level_up_status.status == BankStatus::BANK_LEVELUP && _bank_level_up_status.endTime;
}

void TalentLevelUps::markRising(int talentId, int64_t endTime) {
  const auto mark = _level_end_events.find(talentId);
  // A confirmed end wins: such a talent is not listed as rising again.
  if (mark == _level_end_events.end() || !mark->second) _level_up_events[talentId] = endTime;
}

void TalentLevelUps::markEnded(int talentId) {
  _level_end_events[talentId] = true;
  _level_up_events.erase(talentId);
}

void TalentLevelUps::scheduleFinishes() {
  // Rebuilt from the marks at each call, so repeated calls queue nothing twice.
  _finishes.clear();
  for (const auto& [talentId, endTime] : _level_up_events) _finishes.emplace(endTime, talentId);
  if (isBankRising()) _finishes.emplace(*_bank_level_up_status.endTime, std::nullopt);
  finishDue();
}

// The clock decides, not the timer: timers run fast during a battle.
void TalentLevelUps::finishDue() {
  cancelFinishes();
  while (!_finishes.empty()) {
    const auto [endTime, talentId] = *_finishes.begin();
    // Only the earliest entry gets a timer. Waking too early finds time left and waits again for
    // the rest.
    if (const int64_t wait = Clock::Instance().DiffWithServerTime(endTime); wait > 0) {
      _finishTimer = engine::scheduler().after(static_cast<double>(wait), {this, &TalentLevelUps::finishDue});
      return;
    }
    _finishes.erase(_finishes.begin());
    if (!talentId) {
      _bank_level_up_status = {.status = BankStatus::BANK_LEVELUP_DONE};
    } else if (_level_end_events[*talentId]) {  // The look-up itself leaves an unconfirmed mark.
      continue;
    }
    dispatchSoon();
  }
}

void TalentLevelUps::dispatchSoon() {
  // Restarting the delay merges several ends that fall due together into one dispatch.
  _dispatchTimer.cancel();
  _dispatchTimer = engine::scheduler().after(kDispatchDelay, {this, &TalentLevelUps::dispatch});
}

void TalentLevelUps::dispatch() {
  // A level-up whose time has passed is not announced as rising, but counts as such until the server agrees.
  RisingTalents unconfirmed;
  for (const auto& [talentId, isConfirmed] : _level_end_events) {
    // Extracting a talent that is not rising gives an empty node, and inserting that does nothing.
    // The node of a confirmed talent is simply dropped here.
    auto rising = _level_up_events.extract(talentId);
    if (!isConfirmed) unconfirmed.insert(std::move(rising));
  }

  if (_bank_level_up_status.status == BankStatus::BANK_LEVELUP)
    _events.BANK_LEVELUP.fire(_bank_level_up_status);
  if (!_level_up_events.empty()) _events.TALENT_LEVELUP.fire(_level_up_events);
  if (!_level_end_events.empty() || _bank_level_up_status.status == BankStatus::BANK_LEVELUP_DONE) {
    _events.TALENT_LEVELUP_CAN_END.fire(_level_end_events, _bank_level_up_status);
  }
  // Put back only after the events, so that listeners never saw these among the rising.
  _level_up_events.merge(unconfirmed);
}

}  // namespace client
