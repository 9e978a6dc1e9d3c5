#pragma once

#include <cstdint>
#include <vector>

#include "client/view/component/card/DropRow.h"
#include "schema/Messages.h"

namespace client {

// What the player had when a sweep was sent.
struct Purse {
  int64_t coin = 0;
  int64_t experience = 0;
  int64_t money = 0;
  int64_t cardSoul = 0;

  static Purse ofPlayer();
};

// What one sweep brought.
struct SweepLoot {
  int64_t coin = 0;
  int64_t experience = 0;
  std::vector<DropRow::Drop> gains;

  // The inventory must not have applied the block yet.
  static SweepLoot from(const proto::ClientSync& sync, const Purse& before);
};

}  // namespace client
