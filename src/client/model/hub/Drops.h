#pragma once

#include <optional>
#include <span>

#include "client/model/item/Reward.h"

namespace client {

// The rewards of those drop rows that hold at the level (the player's, unless given). A resource gets its
// type as its config id. Takes a vector or a row's list of ids as it is.
RewardList getItemsWithDropsArray(std::span<const int> dropIds, std::optional<int> level = std::nullopt);

}  // namespace client
