#pragma once

#include <optional>

#include "client/model/item/Reward.h"

namespace client {

inline constexpr int kShownAsStamina = 11;

// A table's reward as a gift window lists it; nothing for a kind that has no picture there.
std::optional<GainedItem> displayEntryOf(const Reward& reward);
// The grade that the item table gives the resource which a gift window shows by this picture; nothing for a
// picture that stands for no resource.
std::optional<int> resourceGradeOf(const IconId& icon);

}  // namespace client
