#pragma once

#include <array>
#include <vector>

#include "client/model/guild/GuildConfig.h"

namespace client {

// A guild's flag: three rows of `guild_flag`, which travel as one number with two digits for each.
struct GuildFlag {
  // The pictures are stacked on this one.
  static constexpr char kFrame[] = "#guild_guildflag_boader.png";

  int colorId = 0;
  int boaderId = 0;
  int flagId = 0;

  // A part that is not chosen, or has no row, is the first of its type.
  static GuildFlag fromNumber(int number);
  // The row ids of one type, ascending.
  static std::vector<int> choices(GuildConfig::FlagType type);

  int toNumber() const;
  // Resource ids, from the bottom up.
  std::array<int, 3> pictures() const;

  bool operator==(const GuildFlag&) const = default;
};

}  // namespace client
