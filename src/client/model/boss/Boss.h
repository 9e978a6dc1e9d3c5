#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/Date.h"
#include "schema/AllConfig.h"

namespace Trelvonic::Protocol {
class BossRank;
}

namespace client {

enum class BossState { CLOSE, KILLED, BEFORE_OPEN, WAITING_FOR_OPEN, FIGHTING };

// One world boss: its schedule, what the server has said of it, and the player's standing against it.
class Boss {
public:
  // A general whose damage counts `plus` percent more.
  struct PlusCard {
    int configId;
    double plus;
  };

  struct RankEntry {
    std::string name;
    int64_t hurt;
  };

  // The left time outside the boss's dates, which keeps it off the recent list.
  static constexpr int64_t kFarAway = 2 * base::kDay;

  explicit Boss(const cfg::BossInitDataConfig& row);

  int getId() const;
  const std::string& getName() const;
  int getMap() const;
  int getHeadPicId() const;
  int getUnitPicId() const;
  int getNameImgId() const;
  int getLevel() const;
  // 0 is Sunday.
  const std::set<int>& getValidWeekDay() const { return _weekDays; }

  int64_t getTotalHp() const { return _totalHp; }
  int64_t getHp() const { return _hp; }
  void setHpShare(int tenThousandths);

  // The last hit by anyone, and the player's own total.
  int64_t getDamage() const { return _damage; }
  void setDamage(int64_t damage) { _damage = damage; }
  int64_t getDamageForPlayer() const { return _playerDamage; }
  void setDamageForPlayer(int64_t damage) { _playerDamage = damage; }

  // The epoch second at which the player's cool-down ends, and the revives bought.
  int64_t getFrozenTime() const { return _frozenTime; }
  void setFrozenTime(int64_t endTime) { _frozenTime = endTime; }
  int getSpeedUpCount() const { return _speedUpCount; }
  void setSpeedUpCount(int count) { _speedUpCount = count; }

  const std::vector<PlusCard>& getExtPlusCards() const { return _plusCards; }
  void setExtPlusCards(std::vector<PlusCard> cards) { _plusCards = std::move(cards); }
  const std::vector<RankEntry>& getTopPlayerRank() const { return _topRank; }
  void updateTopPlayerRank(const proto::BossRank& rank);

  BossState getBossState() const { return _state; }
  void setBossState(BossState state) { _state = state; }
  // Derives the state from the server's wall clock, unless the boss is open or about to be.
  BossState updateBossState(const base::Date& now);

  // Seconds to the end of the window that is open, or else to the next opening.
  int64_t getLeftTime() const { return _leftTime; }
  int64_t updateLeftTime(const base::Date& now);
  int getRecentValidDayOffset(const base::Date& now) const;

private:
  static constexpr int64_t kFirstShownDamage = 5100;

  int64_t openTime() const;
  int64_t closeTime() const;

  const cfg::BossInitDataConfig& _row;
  std::set<int> _weekDays;
  int64_t _totalHp;
  int64_t _hp;
  int64_t _damage = kFirstShownDamage;
  int64_t _playerDamage = 0;
  int64_t _frozenTime = 0;
  int _speedUpCount = 0;
  std::vector<PlusCard> _plusCards;
  std::vector<RankEntry> _topRank;
  BossState _state = BossState::CLOSE;
  int64_t _leftTime = kFarAway;
};

}  // namespace client
