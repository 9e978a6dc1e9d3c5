/*
 * Turns the number triples and currency codes of the tables into Reward values, and filters drops
 * by level. Nothing is paid out here.
 */
#include "standin/player/Reward.h"

#include "config/item.pb.h"

namespace standin {
namespace {

constexpr int kSecondLoyaltyKind = 28;

}  // namespace

std::optional<Reward> Reward::ofCurrency(int currencyType, int64_t count) {
  // The two numberings clash: currency 5 is Soul, whereas Kind 5 is Gold, so a currency number
  // must not be cast to Kind.
  static const std::map<int, Kind> kKinds = {{1, Kind::Coin},       {2, Kind::Gold},
                                             {5, Kind::Soul},       {6, Kind::RankPoint},
                                             {7, Kind::GuildPoint}, {8, Kind::TowerPoint}};
  const auto kind = kKinds.find(currencyType);
  if (kind == kKinds.end()) return std::nullopt;
  return of(kind->second, count);
}

Reward Reward::from(const google::protobuf::RepeatedField<int32_t>& triple) {
  if (triple.size() != 3) throw std::invalid_argument("a reward is three numbers");
  // Two numbers lead to Loyalty: {28, 0, 50} and {12, 0, 50} give the same reward. Other numbers
  // are cast without a check against the enumerators.
  return {triple[0] == kSecondLoyaltyKind ? Kind::Loyalty : Kind{triple[0]}, triple[1], triple[2]};
}

Rewards rewardsOf(const google::protobuf::RepeatedPtrField<cfg::IntArray>& triples) {
  Rewards rewards;
  for (const auto& triple : triples) rewards.push_back(Reward::from(triple.array()));
  return rewards;
}

Rewards rewardsOfDrop(int drop, int level) {
  const auto& row = schema::AllConfig::drop().at(drop);
  // Both bounds are inclusive: a drop for levels 10 to 20 still gives at 20 and is empty at 21.
  return row.min_level() <= level && level <= row.max_level() ? rewardsOf(row.drop_data()) : Rewards();
}

Rewards rewardsOfDrops(const google::protobuf::RepeatedField<int32_t>& drops, int level) {
  Rewards rewards;
  for (const int drop : drops) std::ranges::copy(rewardsOfDrop(drop, level), std::back_inserter(rewards));
  return rewards;
}

Rewards times(Rewards rewards, int64_t factor) {
  // The list came by value, so the caller's own keeps its counts.
  for (Reward& reward : rewards) reward.count *= factor;
  return rewards;
}

}  // namespace standin
