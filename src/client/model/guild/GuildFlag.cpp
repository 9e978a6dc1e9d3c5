/*
 * Packs a flag's three row ids into one number and unpacks them again, with the first row of the
 * type in place of a missing one.
 */
#include "client/model/guild/GuildFlag.h"

#include "client/config/AllConfig.h"
#include "config/guild.pb.h"

namespace client {

using GuildConfig::FlagType;

namespace {

constexpr int kPartBase = 100;
// Numbers up to this one mean that no flag was chosen.
constexpr int kUnchosen = kPartBase * kPartBase;

// The at(0) throws when the table has no row of the type, so each type needs at least one.
int orFirst(int rowId, FlagType type) {
  return AllConfig::guild_flag().find(rowId) ? rowId : GuildFlag::choices(type).at(0);
}

}  // namespace

GuildFlag GuildFlag::fromNumber(int number) {
  if (number <= kUnchosen) number = 0;
  // 10203 splits into 1, 2 and 3: 10203 / 100 / 100, then 102 % 100, then 10203 % 100.
  return {orFirst(number / kPartBase / kPartBase, FlagType::Color),
          orFirst(number / kPartBase % kPartBase, FlagType::Boader),
          orFirst(number % kPartBase, FlagType::Flag)};
}

std::vector<int> GuildFlag::choices(FlagType type) {
  std::vector<int> ids;
  for (const auto& row : AllConfig::guild_flag()) {
    if (FlagType{row.type()} == type) ids.push_back(row.id());
  }
  return ids;
}

// The reverse of fromNumber: (1 * 100 + 2) * 100 + 3 is 10203. A border or flag id of 100 or more
// would spill into the part before it.
int GuildFlag::toNumber() const { return (colorId * kPartBase + boaderId) * kPartBase + flagId; }

std::array<int, 3> GuildFlag::pictures() const {
  const auto& parts = AllConfig::guild_flag();
  return {parts.at(colorId).color(), parts.at(boaderId).color(), parts.at(flagId).color()};
}

}  // namespace client
