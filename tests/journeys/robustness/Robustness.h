#pragma once

#include "base/Random.h"
#include "support/journey/Journey.h"

namespace robustness {

// A journey that is led by chance. TRELVONIC_SEED replaces its seed, and TRELVONIC_LENGTH multiplies how
// long it goes on.
class Robustness : public support::Journey {
protected:
  Robustness();
  ~Robustness() override;

  static int scaled(int length);
  // The client's cards, equipment, items and currencies are the server's.
  void expectTheServersState();

  const uint64_t seed;
  base::Dice dice;
};

}  // namespace robustness
