#pragma once

#include <optional>

#include "client/model/item/Reward.h"

namespace client {

inline constexpr int kShownAsStamina = 11;

// A table's reward as a gift window lists it; nothing for a kind that has no picture there.
std::optional<GainedItem> displayEntryOf(const Reward& reward);

}  // namespace client
