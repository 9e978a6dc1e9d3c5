/*
 * Joins the fixed data of one table row with the finished flag, awarded flag and progress that
 * change during play. The setters are independent of each other, so the code that applies a server
 * state has to set each value it means to change.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/model/achievement/AchievementType.h"
#include "client/model/item/Reward.h"
#include "schema/AllConfig.h"

namespace client {

// One achievement and how far the player has come with it.
class AchievementData {
public:
  struct Jump {
    int type = 0;
    int value = 0;
  };

  explicit AchievementData(const cfg::AchievementConfig& row);

  int getAchievementId() const { return _id; }
  // Achievements with the same key form a chain.
  int getAchRootId() const { return _chainKey; }
  const std::string& getName() const { return _name; }
  const std::string& getDesc() const { return _desc; }
  AchievementType getAchievementType() const { return _type; }
  int64_t getAchTotalProgress() const { return _target; }
  Jump getJumpTypeVal() const { return _jump; }
  const std::vector<Reward>& getBonus() const { return _bonus; }

  bool getIsFinish() const { return _isFinished; }
  void setIsFinish(bool isFinished) { _isFinished = isFinished; }
  bool getIsAwarded() const { return _isAwarded; }
  void setIsAwarded(bool isAwarded) { _isAwarded = isAwarded; }
  int64_t getAchProgress() const { return _progress; }
  void setAchProgress(int64_t progress) { _progress = progress; }
  // Finished but not awarded is the one claimable combination; an awarded entry stays unclaimable
  // even while finished.
  bool canClaim() const { return _isFinished && !_isAwarded; }

private:
  int _id;
  int _chainKey;
  std::string _name;
  std::string _desc;
  AchievementType _type;
  int64_t _target;
  Jump _jump;
  std::vector<Reward> _bonus;
  bool _isFinished = false;
  bool _isAwarded = false;
  // Not raised when the entry is marked finished, so it can remain below the target; completion is
  // read from the flag.
  int64_t _progress = 0;
};

}  // namespace client
