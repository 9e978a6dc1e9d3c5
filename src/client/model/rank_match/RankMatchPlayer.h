#pragma once

#include <cstdint>
#include <string>

#include "protocol/formation_state.pb.h"
#include "protocol/rank_match.pb.h"
#include "schema/Messages.h"

namespace client {

// One player on the ranked ladder, or any player's profile shown in the same way.
class RankMatchPlayer {
public:
  RankMatchPlayer() = default;
  explicit RankMatchPlayer(const proto::PVPRankMatchPlayer& record) { update(record); }

  // A record without `base` changes nothing.
  void update(const proto::PVPRankMatchPlayer& record);
  // From a profile, with one of its formations; the ladder's numbers become 0.
  void parse(const proto::QueryPlayerShowResultS2C& profile,
             proto::BattleIndex index = proto::BATTLE_INDEX_NORMAL_1);
  bool getIsCommontype() const { return _isCommontype; }

  int64_t getId() const { return _record.base().id(); }
  const std::string& getName() const { return _record.name(); }
  int getLevel() const { return _record.level(); }
  // A picture's resource id.
  int getHead() const;
  const auto& getFightCards() const { return _record.card().card_pos(); }

  int getRank() const { return _record.base().rank(); }
  int getMaxRank() const { return _record.base().max_rank(); }
  int64_t getFightNumber() const { return _record.base().fight(); }
  int getTotalWin() const { return _record.base().total_win(); }
  int getTotalFightCount() const { return _record.base().total_count(); }
  int64_t getLastFightTime() const { return _record.base().last_time(); }
  int getUsedCountToday() const { return _record.base().use_count(); }
  int getMaxCountToday() const { return _record.base().max_count(); }
  int getRemainCountToday() const { return getMaxCountToday() - getUsedCountToday(); }
  const auto& getReports() const { return _record.base().reports(); }

private:
  proto::PVPRankMatchPlayer _record;
  bool _isCommontype = false;
};

}  // namespace client
