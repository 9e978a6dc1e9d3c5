/*
 * Finds the head picture of an avatar in the unit table, under the first grade of its root.
 */
#include "client/model/player/Avatar.h"

#include <limits>

#include "client/config/AllConfig.h"
#include "config/card.pb.h"

namespace client {

int avatarPicture(int avatar) { return findAvatarPicture(avatar).value_or(kDefaultAvatarPicture); }

std::optional<int> findAvatarPicture(int avatar) {
  constexpr int kGradesPerRoot = 100;
  if (avatar <= 1) return kDefaultAvatarPicture;
  // Keeps the multiplication within an int. Avatar 30125 looks up row 3012501, while 21474836 and
  // above give nothing.
  if (avatar >= std::numeric_limits<int>::max() / kGradesPerRoot) return std::nullopt;
  const auto* unit = AllConfig::unit().find(avatar * kGradesPerRoot + 1);
  return unit ? std::optional(unit->unit_head_pic()) : std::nullopt;
}

}  // namespace client
