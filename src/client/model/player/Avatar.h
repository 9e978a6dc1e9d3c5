#pragma once

namespace client {

inline constexpr int kDefaultAvatarPicture = 3012502;

// The resource id of a player's head. An avatar is a unit root; without such a unit the default stands in.
int avatarPicture(int avatar);

}  // namespace client
