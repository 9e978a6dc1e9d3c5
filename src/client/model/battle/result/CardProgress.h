#pragma once

namespace client {

class Card;

// How far a card's experience bar runs, in percent; the end includes 100 for each level gained.
struct CardProgress {
  double start = 0;
  double end = 0;

  static CardProgress between(const Card& before, const Card& after);
};

}  // namespace client
