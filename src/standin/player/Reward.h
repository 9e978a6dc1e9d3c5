#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/array.pb.h"
#include "schema/AllConfig.h"

namespace standin {

// A reward or a cost, as the tables write it: kind, config id and count.
struct Reward {
  enum class Kind {
    Experience = 1,
    Coin = 4,
    Gold = 5,
    Item = 6,
    Equipment = 7,
    Card = 8,
    Stamina = 9,
    Token = 10,
    Loyalty = 12,
    Soul = 20,
    TalentPoint = 21,
    RankPoint = 25,
    GuildPoint = 26,
    TowerPoint = 27,
  };

  Kind kind = Kind::Coin;
  int id = 0;
  int64_t count = 0;

  static Reward coins(int64_t count) { return {Kind::Coin, 0, count}; }
  static Reward gold(int64_t count) { return {Kind::Gold, 0, count}; }
  static Reward item(int id, int64_t count = 1) { return {Kind::Item, id, count}; }
  static Reward of(Kind resource, int64_t count) { return {resource, 0, count}; }
  // Stores and melting number the currencies in a way of their own. Nothing for a number that is none.
  static std::optional<Reward> ofCurrency(int currencyType, int64_t count);
  static Reward from(const google::protobuf::RepeatedField<int32_t>& triple);

  bool operator==(const Reward&) const = default;
};

using Rewards = std::vector<Reward>;

Rewards rewardsOf(const google::protobuf::RepeatedPtrField<cfg::IntArray>& triples);
// Nothing from a drop that is not meant for the level.
Rewards rewardsOfDrop(int drop, int level);
Rewards rewardsOfDrops(const google::protobuf::RepeatedField<int32_t>& drops, int level);
Rewards times(Rewards rewards, int64_t factor);

}  // namespace standin
