#pragma once

#include <memory>
#include <vector>

#include "client/model/player/PlayerRelation.h"

namespace client {

// A friend, an applicant or a recommended player; also anyone whose details were looked up.
class FriendData : public PlayerRelation {
public:
  FriendData() = default;
  explicit FriendData(const proto::RelationRecord& record) { updateRelation(record); }
  explicit FriendData(const proto::QueryPlayerShowResultS2C& details) { setDetails(details); }

  int64_t getFriendId() const { return getId(); }
  // The resource id of the head picture.
  int getAvatarId() const;

  // The places of this player's mine: those that are free, and all that are open.
  int getMinerIdleCount() const { return getMinerIdlePos(); }
  void setMinerIdleCount(int count) { setMinerIdlePos(count); }
  int getMinerMaxCount() const { return getMinerPosCount(); }
  void setMinerMaxCount(int count) { setMinerPosCount(count); }

  // What follows is known only after a lookup.
  void setDetails(const proto::QueryPlayerShowResultS2C& details);
  int getRankId() const { return _rankId; }
  int getAchievement() const { return _achievement; }
  std::optional<int> getScore() const { return _score; }
  std::optional<int> getMaxScore() const { return _maxScore; }
  // The military rank of the highest score; empty when there is none.
  std::string getMaxRank() const;
  std::string getOfficialTitle() const;

private:
  int _rankId = 0;
  int _achievement = 0;
  std::optional<int> _score;
  std::optional<int> _maxScore;
};

using FriendList = std::vector<std::shared_ptr<FriendData>>;

}  // namespace client
