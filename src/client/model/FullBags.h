#pragma once

#include <optional>

#include "client/model/item/Reward.h"

namespace client {

// The bags that rewards take room in.
enum class FullBag { Items, Cards, Equipment };

// The first bag, in the order items, cards, equipment, that has no room for one more of a kind among the
// rewards.
std::optional<FullBag> firstFullBag(const RewardList& rewards);
// The bag of the first reward, in the rewards' own order, that finds no room for one more.
std::optional<FullBag> firstFullBagInOrder(const RewardList& rewards);

// Asks whether to tidy up a bag that has no room; its tidy-up button opens that bag's screen. The question
// lies in the scene above the screen, and nothing has been asked of the server.
void offerToTidy(FullBag bag);

}  // namespace client
