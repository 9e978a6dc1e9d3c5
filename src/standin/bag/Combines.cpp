/*
 * Serves three requests, for items, equipment and cards, through one shared combine(). It looks up
 * the recipe by its source id, runs every check, then takes the costs and grants the product. A
 * refusal leaves the player's goods as they were.
 */
#include "standin/bag/Combines.h"

#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "protocol/bag.pb.h"

namespace standin {
namespace {

using Result = proto::ItemCombineToItemResult;
using State = Result::State;
using Kind = Reward::Kind;

// Compares unit roots rather than config ids, so another card of the same root counts as held. The
// unit id must exist, which combine() checks first.
bool holdsGeneral(Player& player, int unitId) {
  const int root = AllConfig::unit().at(unitId).unit_root();
  for (const auto& card : player.state().card().card()) {
    if (AllConfig::unit().at(card.config_id()).unit_root() == root) return true;
  }
  return false;
}

// What `times` combines take: the coins and the items of the recipe.
Rewards costsOf(const cfg::CombineSummaryConfig& recipe, int times) {
  Rewards costs;
  for (const auto& entry : recipe.consume()) {
    const Reward material = Reward::from(entry.array());
    // Entries of other kinds are left out of the price.
    if (material.kind == Kind::Coin || material.kind == Kind::Item) costs.push_back(material);
  }
  // Qualified because the parameter hides the function's name. For 3 combines, 5 items become 15.
  return standin::times(std::move(costs), times);
}

State combine(Player& player, int sourceId, int times, Kind target) {
  const auto* recipe = AllConfig::combinesummary().find(sourceId);
  // A recipe for another kind of product is refused, so each request makes only its own kind.
  if (!recipe || Kind{recipe->target_type()} != target) return Result::NotCombinable;
  // Must precede the multiplications below, where a negative count would give negative amounts.
  if (times < 1) return Result::NotEnoughItems;
  if (target == Kind::Card) {
    if (!AllConfig::unit().find(recipe->target_item())) return Result::NotFoundTargetCard;
    if (holdsGeneral(player, recipe->target_item())) return Result::HasSameCard;
  }
  // A recipe count of 0 makes one piece per combine: 3 combines give 3 * 1 = 3. Widening first
  // keeps the product from overflowing an int.
  const Rewards made = {{target, recipe->target_item(), int64_t{times} * std::max(recipe->count(), 1)}};
  if (player.inventory().bagTooSmallFor(made)) return Result::NeedMoreBagCell;

  const Rewards costs = costsOf(*recipe, times);
  // Costs are tried one by one only to tell missing coins from missing items.
  for (const Reward& cost : costs) {
    if (!player.treasury().canAfford({cost})) {
      return cost.kind == Kind::Coin ? Result::NotEnoughCurrency : Result::NotEnoughItems;
    }
  }
  if (!player.treasury().spend(costs)) return Result::NotEnoughItems;
  player.treasury().grant(made);
  return Result::Ok;
}

}  // namespace

Combines::Combines(Game& game) : Feature(game) {
  handle(&Combines::toItem);
  handle(&Combines::toEquipment);
  handle(&Combines::toCard);
}

void Combines::toItem(Request& request, const proto::ItemCombineToItem& message) {
  request.replyWith<proto::ItemCombineToItemResult>(
      combine(request.player, message.table_id(), message.count(), Kind::Item));
}

void Combines::toEquipment(Request& request, const proto::ItemCombineToEquipment& message) {
  request.replyWith<proto::ItemCombineToEquipmentResult>(
      combine(request.player, message.config_id(), message.count(), Kind::Equipment));
}

void Combines::toCard(Request& request, const proto::ItemCombineToCard& message) {
  request.replyWith<proto::ItemCombineToCardResult>(
      combine(request.player, message.config_id(), message.count(), Kind::Card));
}

}  // namespace standin
