#pragma once

#include "base/Random.h"
#include "support/journey/Journey.h"

namespace robustness {

// A journey that is led by chance. TRELVONIC_SEED replaces its seed, and TRELVONIC_LENGTH multiplies how
// long it goes on.
class Robustness : public support::Journey {
protected:
  explicit Robustness(uint64_t defaultSeed = 1);
  ~Robustness() override;

  static int scaled(int length);
  static double scaled(double length);
  // On the clock that the journey advances, since the game was first opened.
  double minutesPlayed() const;
  // The client's cards, equipment, items and currencies are the server's.
  void expectTheServersState();

  const uint64_t seed;
  base::Dice dice;
};

}  // namespace robustness
