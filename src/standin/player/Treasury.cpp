/*
 * Reads and changes a player's balances through one table that maps a kind of resource to the
 * getter and setter of the field behind it. Payment is checked in full by canAfford before spend
 * takes anything. Grants are sorted by kind: experience may raise the level, items, equipment and
 * cards go to the inventory, and the rest goes through the table. Spent coins and gold are also
 * counted in the player's deeds.
 */
#include "standin/player/Treasury.h"

#include "config/player.pb.h"
#include "standin/core/Feature.h"

namespace standin {
namespace {

using Kind = Reward::Kind;
using Common = proto::SyncCommon;

// Plain function pointers suffice because the lambdas below capture nothing.
struct Purse {
  int64_t (*get)(const Player&);
  void (*set)(Player&, int64_t);
};

// Builds a purse from a getter and setter of SyncCommon, given as template arguments.
template <auto Get, auto Set>
constexpr Purse kCommonPurse = {[](const Player& player) -> int64_t { return (player.common().*Get)(); },
                                [](Player& player, int64_t amount) { (player.common().*Set)(amount); }};

// The field names differ from the kinds: Gold is kept in money, Soul in jianghun and TowerPoint in
// bable_point. Experience, Item, Equipment and Card have no purse, so asking for one throws.
const Purse& purseOf(Kind kind) {
  static const std::map<Kind, Purse> kPurses = {
      {Kind::Coin, kCommonPurse<&Common::coin, &Common::set_coin>},
      {Kind::Gold, kCommonPurse<&Common::money, &Common::set_money>},
      {Kind::Loyalty, kCommonPurse<&Common::loyalty, &Common::set_loyalty>},
      {Kind::Soul, kCommonPurse<&Common::jianghun, &Common::set_jianghun>},
      {Kind::RankPoint, kCommonPurse<&Common::rank_point, &Common::set_rank_point>},
      {Kind::GuildPoint, kCommonPurse<&Common::guild_point, &Common::set_guild_point>},
      {Kind::TowerPoint, kCommonPurse<&Common::bable_point, &Common::set_bable_point>},
      {Kind::Stamina,
       {[](const Player& player) -> int64_t { return player.daily().spirit().current(); },
        [](Player& player, int64_t amount) { player.daily().mutable_spirit()->set_current(amount); }}},
      {Kind::Token,
       {[](const Player& player) -> int64_t { return player.daily().command().current(); },
        [](Player& player, int64_t amount) { player.daily().mutable_command()->set_current(amount); }}},
      {Kind::TalentPoint,
       {[](const Player& player) -> int64_t { return player.state().talent().talent_point(); },
        [](Player& player, int64_t amount) { player.state().mutable_talent()->set_talent_point(amount); }}},
  };
  const auto found = kPurses.find(kind);
  if (found == kPurses.end())
    throw std::invalid_argument(fmt::format("no resource {}", static_cast<int>(kind)));
  return found->second;
}

}  // namespace

int64_t Treasury::balance(Kind kind, int itemId) const {
  return kind == Kind::Item ? _player.inventory().itemCount(itemId) : purseOf(kind).get(_player);
}

bool Treasury::canAfford(const Rewards& costs) const {
  // Costs of the same resource are added up before they are compared. With 100 coins, two costs of
  // 60 each would pass one by one, but the second brings the total to 120 and fails.
  std::map<std::pair<Kind, int>, int64_t> totals;
  return std::ranges::all_of(costs, [&](const Reward& cost) {
    // Only items are told apart by id; for the rest it is dropped, so that lines with different
    // ids still share a total.
    const int itemId = cost.kind == Kind::Item ? cost.id : 0;
    int64_t& total = totals[{cost.kind, itemId}];
    total += cost.count;
    // A negative cost is refused, as spending it would add to the balance.
    return cost.count >= 0 && total <= balance(cost.kind, itemId);
  });
}

bool Treasury::spend(const Rewards& costs) {
  // The loop below takes without looking at the balance again and relies on this check for all of
  // the costs. An empty list passes and costs nothing.
  if (!canAfford(costs)) return false;
  for (const Reward& cost : costs) {
    if (cost.kind == Kind::Item) {
      _player.inventory().addItems(cost.id, -cost.count);
    } else {
      add(cost.kind, -cost.count);
    }
    if (cost.kind == Kind::Coin) _player.deeds().add(cfg::SPEND_COINS, cost.count);
    if (cost.kind == Kind::Gold) _player.deeds().add(cfg::SPEND_GOLD, cost.count);
  }
  return true;
}

void Treasury::grant(const Rewards& rewards) {
  for (const Reward& reward : rewards) grant(reward);
}

void Treasury::grant(const Reward& reward) {
  // Thrown before this reward changes anything, but in a list the rewards ahead of it have already
  // been granted.
  if (reward.count < 0) throw std::invalid_argument("a reward cannot be negative");
  switch (reward.kind) {
    case Kind::Experience: return addExperience(reward.count);
    case Kind::Item: return _player.inventory().addItems(reward.id, reward.count);
    case Kind::Equipment:
      // Pieces do not stack, so a count of 3 means three separate additions.
      for (int64_t made = 0; made < reward.count; ++made) _player.inventory().addEquipment(reward.id);
      return;
    case Kind::Card:
      for (int64_t made = 0; made < reward.count; ++made) _player.inventory().addCard(reward.id);
      return;
    default: add(reward.kind, reward.count);
  }
}

void Treasury::grantDrop(int drop) { grant(rewardsOfDrop(drop, _player.level())); }

void Treasury::add(Kind resource, int64_t amount) {
  const Purse& purse = purseOf(resource);
  // Sets no limit in either direction; keeping the balance from going below zero is up to the
  // callers.
  purse.set(_player, purse.get(_player) + amount);
}

void Treasury::addExperience(int64_t amount) {
  const auto levels = AllConfig::charlevel();
  Common& common = _player.common();
  // Experience is a running total that levels do not use up, and it stops at the total of the last
  // level. The table is expected to number its levels from 1 without gaps, so that the count is
  // also the last level.
  common.set_experience(std::min(common.experience() + amount, levels.at(levels.count()).totalexp()));
  // Goes up one level at a time. If levels 4 and 5 need totals of 100 and 250, a player of level 3
  // who reaches 300 gets two notices. The first condition keeps the lookup of the next level
  // inside the table.
  while (common.level() < levels.count() && common.experience() >= levels.at(common.level() + 1).totalexp()) {
    common.set_level(common.level() + 1);
    // Comes after set_level, so the features see the level just reached.
    _player.game().notify(&Feature::onLevelUp, _player);
  }
}

}  // namespace standin
