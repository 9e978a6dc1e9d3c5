#pragma once

#include <cstdint>
#include <vector>

namespace client {

// One reward, exactly as the tables write it.
struct RewardTriple {
  int type;
  int configId;
  int64_t count;
  bool operator==(const RewardTriple&) const = default;
};

using RewardTriples = std::vector<RewardTriple>;

// The drop's rewards; none when the player's level is outside its band.
RewardTriples expandDrop(int dropId);

}  // namespace client
