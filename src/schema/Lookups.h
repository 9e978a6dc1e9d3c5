#pragma once

#include <cstdint>
#include <optional>

// Look-ups in the tables that the client and the stand-in both make, so that the two agree.
namespace schema {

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

// Throws when the row is missing.
int64_t initData(InitData id);

// The price of the n-th use, counted from 1, from the first row of that cost type that covers it.
std::optional<int64_t> costOfUse(int costType, int use);

// What a VIP privilege grants at that level; 0 without such a row or level.
int vipPrivilege(int privilegeId, int vipLevel);

}  // namespace schema
