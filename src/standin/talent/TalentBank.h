#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The talent bank and the three talent trees: points made over time, the bank's own level, and the
// level-ups of talents, each taking its time on the server's clock.
class TalentBank : public Feature {
public:
  explicit TalentBank(Game& game);

private:
  void collect(Request& request, const proto::TalentGetPointC2S&);
  void raiseTalent(Request& request, const proto::TalentLevelUpC2S& message);
  void raiseBank(Request& request, const proto::TalentBankLevelUpC2S&);
  void finishNow(Request& request, const proto::TalentClearCDC2S& message);
  void settle(Request& request, const proto::TalentDataQueryC2S&);
};

}  // namespace standin
