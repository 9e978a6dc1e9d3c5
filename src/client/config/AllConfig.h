#pragma once

#include <cstdint>

#include "schema/AllConfig.h"

namespace client {

using schema::AllConfig;

// The single values of the table `characterinitdata`.
enum class InitData {
  MaxSpirit = 4,
  SpiritIntervalSeconds = 5,
  ItemCountLimit = 11,
  MaxToken = 15,
  TokenIntervalSeconds = 16,
  FreeItemDrawMinutes = 23,
  Language = 24,
  FirstStarterDrop = 25,
  SecondStarterDrop = 26,
  ThirdStarterDrop = 27,
  FreeLoyaltyDrawMinutes = 31,
  FreeGreatDrawMinutes = 34,
};

int64_t initData(InitData id);

// Loads the tables from the files that this platform ships. Throws when they are missing or broken.
void loadConfiguration();

}  // namespace client
