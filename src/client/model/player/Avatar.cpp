#include "client/model/player/Avatar.h"

#include <limits>

#include "client/config/AllConfig.h"
#include "config/card.pb.h"

namespace client {

int avatarPicture(int avatar) {
  constexpr int kGradesPerRoot = 100;
  if (avatar <= 1 || avatar >= std::numeric_limits<int>::max() / kGradesPerRoot) return kDefaultAvatarPicture;
  const auto* unit = AllConfig::unit().find(avatar * kGradesPerRoot + 1);
  return unit ? unit->unit_head_pic() : kDefaultAvatarPicture;
}

}  // namespace client
