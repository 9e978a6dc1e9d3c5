#pragma once

#include <array>
#include <map>
#include <string>

#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class LivenessState;
}

namespace client {

// Today's progress on one kind of liveness task: a chain of rows, each a step.
struct LivenessItem {
  int iType = 0;
  std::string desc;
  int totalCounts = 0;  // Steps in the chain.
  int counts = 0;       // The progress shown.
  int gainedVal = 0;
  int id = 0;         // The next step's row; 0 or less once the chain has ended.
  int countsMax = 0;  // The progress that the next step needs.
};

// The player's daily and weekly activity points.
class PlayerLiveness {
public:
  static constexpr int kLivenessAwardCount = 6;

  void initLiveness(const proto::LivenessState& state);
  // Progress only moves forward.
  void setLivenessItem(int type, int progress);
  // By task type; empty until the first liveness record.
  const std::map<int, LivenessItem>& getLivenessArray() const { return _items; }

  // Awards count from 1; a flag of 0 means not taken.
  int getLivenessAwardInfo(int award) const { return isAward(award) ? _awardFlags[award - 1] : 0; }
  void setLivenessAwardInfo(int award, int flag);

  // The most points that a day can give.
  int getTotalLivenessVal() const { return _dayTotal; }
  int getGainedLivenessValue() const { return _dayPoints; }
  void setGainedLivenessValue(int points) { _dayPoints = points; }
  int getCurWeekLivenessVal() const { return _weekPoints; }
  void setCurWeekLivenessVal(int points) { _weekPoints = points; }
  int getPreWeekLivenessVal() const { return _lastWeekPoints; }
  int getWeekLivenessAwarded() const { return _weekAwardFlag; }
  void setWeekLivenessAwarded(int flag) { _weekAwardFlag = flag; }

private:
  static bool isAward(int award) { return award >= 1 && award <= kLivenessAwardCount; }
  void buildItems();

  std::map<int, LivenessItem> _items;
  std::array<int, kLivenessAwardCount> _awardFlags{};
  int _dayTotal = 0;
  int _dayPoints = 0;
  int _weekPoints = 0;
  int _lastWeekPoints = 0;
  int _weekAwardFlag = 0;
};

}  // namespace client
