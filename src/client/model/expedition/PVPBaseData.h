#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/expedition.pb.h"
#include "schema/Messages.h"

namespace client {

class Card;

// One player's expedition record.
class PVPBaseData {
public:
  explicit PVPBaseData(const proto::PlayerPVPBaseInfo& record) : _record(record) {}
  // With the defence cards of a target.
  explicit PVPBaseData(const proto::PVPTarget& target);

  void update(const proto::PlayerPVPBaseInfo& record) { _record = record; }

  int64_t getPlayerId() const { return _record.player(); }
  const std::string& getPlayerName() const { return _record.name(); }
  int getLevel() const { return _record.exp(); }
  bool hasLevel() const { return _record.has_exp(); }
  // A picture's resource id.
  int getHeadId() const;
  bool hasHeadId() const { return _record.has_headid(); }
  int getScore() const { return _record.source(); }
  int getAttackScore() const { return _record.attacksource(); }
  int getDefendScore() const { return _record.defendsource(); }
  int getMaxScore() const { return _record.maxsource(); }
  int getDailyScore() const { return _record.dayscore(); }
  int getRank() const { return _record.rank(); }
  int getKeepWin() const { return _record.keepwin(); }
  int getMaxKeepWin() const { return _record.maxkeepwin(); }
  // A record that has never been told its best streak differs from one whose best is none.
  bool hasMaxKeepWin() const { return _record.has_maxkeepwin(); }
  int64_t getProtectTime() const { return _record.protecttime(); }
  int64_t getAwardTime() const { return _record.award_time(); }

  const std::vector<std::shared_ptr<Card>>& getCards() const { return _cards; }
  int64_t getAllCoin() const { return _allCoin; }
  int getTelentPoint() const { return _telentPoint; }
  // What a win against this target yields.
  void setPlunder(int64_t allCoin, int telentPoint);

  // Where the next rank-rise animation starts.
  std::optional<int> getLastRank() const { return _lastRank; }
  void setLastRank(int rank) { _lastRank = rank; }

private:
  proto::PlayerPVPBaseInfo _record;
  std::vector<std::shared_ptr<Card>> _cards;
  int64_t _allCoin = 0;
  int _telentPoint = 0;
  std::optional<int> _lastRank;
};

}  // namespace client
