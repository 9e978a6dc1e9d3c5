#pragma once

#include <optional>

namespace client {

inline constexpr int kDefaultAvatarPicture = 3012502;

// The resource id of a player's head. An avatar is a unit root; without such a unit the default stands in.
int avatarPicture(int avatar);
// The same, but nothing without such a unit.
std::optional<int> findAvatarPicture(int avatar);

}  // namespace client
