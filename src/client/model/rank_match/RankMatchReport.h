#pragma once

#include "client/model/rank_match/RankMatchPlayer.h"

namespace client {

// One fight on the ranked ladder.
class RankMatchReport {
public:
  explicit RankMatchReport(const proto::PVPRankMatchReport& report)
      : _attacker(report.attacker()), _defender(report.defender()), _content(report.content()) {}

  const RankMatchPlayer& getAttacker() const { return _attacker; }
  const RankMatchPlayer& getDefender() const { return _defender; }
  int64_t getId() const { return _content.report_id(); }
  // 2 to 4: the attacker won; 5 to 7: the defender.
  int getResult() const { return _content.result(); }
  int getAttackerRank() const { return _content.attacker_rank(); }
  int getDefenderRank() const { return _content.defender_rank(); }
  int64_t getFightTime() const { return _content.time(); }
  // 0 when the fight cannot be replayed.
  int64_t getReviewId() const { return _content.review_id(); }

private:
  RankMatchPlayer _attacker;
  RankMatchPlayer _defender;
  proto::PVPRankMatchReport::Content _content;
};

}  // namespace client
