#pragma once

#include <optional>
#include <span>

#include "client/model/item/Reward.h"

namespace client {

// The rewards of those drop rows that hold at the level (the player's, unless given). A resource gets its
// type as its config id.
RewardList getItemsWithDropsArray(std::span<const int> dropIds, std::optional<int> level = std::nullopt);

// The same for a row's list of ids.
template <class Ids>
requires(!std::ranges::contiguous_range<Ids>) RewardList
    getItemsWithDropsArray(const Ids& dropIds, std::optional<int> level = std::nullopt) {
  return getItemsWithDropsArray(std::span<const int>(dropIds.data(), dropIds.size()), level);
}

// One row's rewards, whatever levels it is meant for.
RewardList getAllItemsOfDrop(int dropId);

}  // namespace client
