#pragma once

#include <cstdint>

namespace client {

// Where a player's record is kept. The first three are also the tabs of the friend screen.
enum class FriendListType { Friends = 1, Applications, Recommendations, AnyPlayer };

// The friends tab.
class FriendListListener {
public:
  // The model's own list has already lost this friend.
  virtual void removeFriendWithFriendId(int64_t playerId) = 0;

protected:
  ~FriendListListener() = default;
};

// The applications tab.
class ApplyListListener {
public:
  virtual void updateFriendCount() = 0;

protected:
  ~ApplyListListener() = default;
};

// A view that has asked for a player's details.
class FriendInfoListener {
public:
  virtual void showFriendInfo(FriendListType type) = 0;

protected:
  ~FriendInfoListener() = default;
};

}  // namespace client
