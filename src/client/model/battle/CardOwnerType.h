#pragma once

#include <string_view>

namespace client {

// Whose card a card is: the player's own, or one that a friend lends for the tower. All is only a filter.
enum class CardOwnerType { Self, Friend, All };

// The word that travels with each card of a fight request.
constexpr std::string_view toWord(CardOwnerType type) {
  constexpr std::string_view kWords[] = {"_SELF_CARD_", "_FRIEND_CARD_", "_ALL_CARD_"};
  return kWords[static_cast<int>(type)];
}

}  // namespace client
