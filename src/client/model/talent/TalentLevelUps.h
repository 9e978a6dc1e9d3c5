#pragma once

#include <map>
#include <optional>

#include "client/model/talent/TalentEvents.h"
#include "engine/core/Scheduler.h"

namespace client {

// Follows the level-ups of talents and the bank until the screens have shown their end.
class TalentLevelUps : public base::Owner {
public:
  explicit TalentLevelUps(TalentEvents& events) : _events(events) {}

  // Forgets what the next talent record will tell again.
  void forgetUnconfirmed();
  void forgetAll();

  void updateBank(int level, std::optional<int> newLevel, int64_t endTime);
  void markRising(int talentId, int64_t endTime);
  void markEnded(int talentId);
  const EndedTalents& ended() const { return _level_end_events; }

  // Marks each level-up as its end time passes.
  void scheduleFinishes();
  void cancelFinishes() { _finishTimer.cancel(); }

  void dispatch();
  void dispatchSoon();

private:
  bool isBankRising() const;
  void finishDue();

  TalentEvents& _events;
  RisingTalents _level_up_events;
  EndedTalents _level_end_events;
  BankLevelUp _bank_level_up_status;
  std::multimap<int64_t, std::optional<int>> _finishes;  // End time, to the talent id or, for the bank, none.
  engine::Timer _finishTimer;
  engine::Timer _dispatchTimer;
};

}  // namespace client
