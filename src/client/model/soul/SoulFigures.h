#pragma once

#include <cstdint>

#include "client/model/item/ItemLists.h"

namespace client {

// What a melt costs and yields, over the cards or chips that one request would send.
struct SoulFigures {
  int64_t cost = 0;
  int64_t soul = 0;
  int64_t coin = 0;

  // Over the first `limit` cards. A card that yields neither soul nor coins adds only to the cost.
  static SoulFigures ofCards(const CardList& cards, int limit);
  // Over the first `limit` chips, each counted by its selected pieces. Whatever is not soul counts as coins.
  static SoulFigures ofChips(const PropsList& chips, int limit);

  // The cards that auto-add takes: lowest top grade first, then by general, the highest level first within
  // one; never a five-star card. Every candidate's mark is cleared, and those taken are marked.
  static CardList autoAddCards(CardList candidates, int limit);
  // The chips that auto-add takes, each with all its pieces: lowest top grade first, never a five-star
  // chip. Every chip not taken is set to none.
  static PropsList autoAddChips(PropsList candidates, int limit);
  // How many chips have a piece selected.
  static int kindsOf(const PropsList& chips);
};

}  // namespace client
