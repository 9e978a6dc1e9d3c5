#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "base/Service.h"

namespace base {

// A seedable source of chance. The same seed gives the same draws.
class Dice {
public:
  explicit Dice(uint64_t seed);
  Dice(Dice&&) noexcept;
  ~Dice();

  // Both ends included.
  int64_t between(int64_t low, int64_t high);
  // From `low` up to, but not including, `high`.
  double real(double low = 0, double high = 1);
  bool chance(double probability) { return real() < probability; }

  // The list must not be empty.
  template <class List>
  decltype(auto) pick(const List& list) {
    return *std::next(std::begin(list), between(0, std::ssize(list) - 1));
  }

private:
  struct Generator;
  std::unique_ptr<Generator> _generator;
};

// The one generator of the running client.
class Random : public Dice, public Service<Random> {
public:
  explicit Random(uint64_t seed);
};

}  // namespace base
