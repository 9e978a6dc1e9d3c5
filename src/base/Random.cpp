/*
 * Draws numbers from a 64-bit Mersenne Twister that is held by pointer, which keeps <random> out
 * of the header.
 */
#include "base/Random.h"

#include <random>

namespace base {
namespace {
constexpr int kWarmUpDraws = 4;
}

struct Dice::Generator : std::mt19937_64 {
  using std::mt19937_64::mt19937_64;
};

Dice::Dice(uint64_t seed) : _generator(std::make_unique<Generator>(seed)) {}
Dice::Dice(Dice&&) noexcept = default;
// Defaulted here, where Generator is complete: unique_ptr cannot delete an incomplete type.
Dice::~Dice() = default;

int64_t Dice::between(int64_t low, int64_t high) {
  // An empty or reversed range gives `low` without a draw: between(5, 3) is 5.
  return high <= low ? low : std::uniform_int_distribution<int64_t>(low, high)(*_generator);
}

double Dice::real(double low, double high) {
  return low + (high - low) * std::uniform_real_distribution<double>()(*_generator);
}

Random::Random(uint64_t seed) : Dice(seed) {
  // With the same seed, a Random therefore starts four real() calls ahead of a plain Dice.
  for (int draw = 0; draw < kWarmUpDraws; ++draw) real();
}

}  // namespace base
