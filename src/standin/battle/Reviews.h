#pragma once

#include "protocol/report.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// Battles that are kept to be watched again, and shown to others. They are too large for a part, which is
// rewritten whole, and have a table of their own.
class Reviews : public Feature {
public:
  explicit Reviews(Game& game);

  // Gives the review id, which is also the id under which either of the report's players may share it.
  int64_t keep(const proto::SharedReport& report, const proto::NormalBattleResult& battle);
  // A fight of one player against another's defence.
  int64_t keepDuel(proto::FightType type, const Player& attacker, const Player& defender,
                   const proto::NormalBattleResult& battle);

private:
  void review(Request& request, const proto::PVPQueryReportReview& message);
  void share(Request& request, const proto::ShareReportC2S& message);
  void stageTrialFight(Request& request, const proto::DebugGetSingleFightResult&);
};

}  // namespace standin
