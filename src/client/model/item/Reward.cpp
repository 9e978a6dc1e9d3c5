/*
 * Sorts config ids into kinds and reads the tables' triples into rewards.
 */
#include "client/model/item/Reward.h"

#include "config/array.pb.h"

namespace client {

ConfigKind configKindOf(int configId) {
  constexpr int kIdsPerKind = 10'000'000;
  if (configId < kResourceIdLimit) return ConfigKind::Item;
  const int kind = configId / kIdsPerKind;
  // The kind is the count of whole ten millions: 20000001 gives 2, Item, and 40000000 gives 4,
  // Unknown.
  return kind <= static_cast<int>(ConfigKind::Equipment) ? ConfigKind{kind} : ConfigKind::Unknown;
}

Reward Reward::from(const cfg::IntArray& triple) {
  const auto number = [&](int index) { return index < triple.array_size() ? triple.array(index) : 0; };
  return {number(0), number(1), number(2)};
}

}  // namespace client
