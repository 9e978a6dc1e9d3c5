/*
 * Turns cards or card chips into currency, and turns a single card back into materials, for a
 * price in both cases. Each handler first runs checks that change nothing and collects what the
 * request costs and yields, then spends, and only then removes cards and grants the rewards.
 * Spending is the last step that may refuse, which is what keeps a request whole. The tables in
 * AllConfig decide which cards and chips qualify and at what rate.
 */
#include "standin/soul/Refinery.h"

#include <set>

#include "config/card.pb.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"
#include "schema/RebirthMaterials.h"
#include "standin/player/CardLevels.h"

namespace standin {
namespace {

using RefineReply = proto::ReqJianghunResult;
using RebirthReply = proto::SmeltCardResult;
using State = proto::CardResult::State;

constexpr int kCardChip = 3;
constexpr int kCoinsType = 1;

// What one request costs in coins and yields.
struct Melt {
  // Coins are added up apart from the items, so that check() can test them alone; refine() joins
  // the two before it spends.
  int64_t coins = 0;
  Rewards gains;
  Rewards items;
  std::vector<int> cards;
};

// False for a row that pays in no currency there is.
bool addGain(Melt& melt, const cfg::JianghunConfig& row, int64_t pieces) {
  // Widening to 64 bits before multiplying keeps large chip counts from overflowing. A row with
  // currency 20 and cost 100 yields 60 and costs 300 coins for 3 pieces. Nothing is added to the
  // melt when the currency is unknown.
  const auto gain = Reward::ofCurrency(row.currency_type(), int64_t{row.currency()} * pieces);
  if (!gain) return false;
  melt.coins += int64_t{row.cost()} * pieces;
  melt.gains.push_back(*gain);
  return true;
}

// A refusal may leave the melt half filled, so it is of use only after Success; refine() drops it
// otherwise.
RefineReply::Result checkCards(Player& player, const proto::ReqJianghun& message, Melt& melt) {
  std::set<int> seen;
  for (const int id : message.card_id()) {
    const proto::Card* card = player.inventory().findCard(id);
    // The set catches an id that is listed twice, which would otherwise pay twice for one card.
    if (!card || !seen.insert(id).second || card->is_active()) return RefineReply::NoSuchCardInBackupGroup;
    if (card->state() != proto::Card::MINE_NONE) return RefineReply::WorkInMine;
    const auto* row = AllConfig::jianghun().find(card->config_id());
    if (!row || !addGain(melt, *row, 1)) return RefineReply::NoSuchCardInBackupGroup;
    melt.cards.push_back(id);
  }
  return RefineReply::Success;
}

RefineReply::Result checkChips(Player& player, const proto::ReqJianghun& message, Melt& melt) {
  std::set<int> seen;
  for (const auto& chip : message.item_id()) {
    const proto::Item* stack = player.inventory().findItem(chip.id());
    // Stacks are told apart by id, not by type, so two stacks of the same chip may be melted
    // together. The count must be positive, as a negative one would turn both cost and gain
    // around.
    if (!stack || !seen.insert(chip.id()).second || chip.count() <= 0 || chip.count() > stack->count())
      return RefineReply::NoSuchItemInItemBag;
    const auto* item = AllConfig::item().find(stack->type_id());
    const auto* row = AllConfig::jianghun().find(stack->type_id());
    if (!item || item->item_type() != kCardChip || !row || !addGain(melt, *row, chip.count()))
      return RefineReply::NoSuchItemInItemBag;
    melt.items.push_back(Reward::item(stack->type_id(), chip.count()));
  }
  return RefineReply::Success;
}

RefineReply::Result check(Player& player, const proto::ReqJianghun& message, Melt& melt) {
  const bool cards = message.card_id_size() > 0, chips = message.item_id_size() > 0;
  // A request names either cards or chips. Both at once gives UNKNOWN, and neither gives
  // NoSuchCardInBackupGroup.
  if (cards == chips) return cards ? RefineReply::UNKNOWN : RefineReply::NoSuchCardInBackupGroup;
  if (message.card_id_size() > Refinery::kMaxCards) return RefineReply::NoSuchCardInBackupGroup;
  if (message.item_id_size() > Refinery::kMaxChipKinds) return RefineReply::NoSuchItemInItemBag;
  const auto result = cards ? checkCards(player, message, melt) : checkChips(player, message, melt);
  if (result != RefineReply::Success) return result;
  // Only the coins are tested here, because checkChips() has already compared the chips with their
  // stacks.
  if (!player.treasury().canAfford({Reward::coins(melt.coins)})) return RefineReply::NotEnoughCurrency;
  return RefineReply::Success;
}

// On Ok, the card points at the player's own card in the inventory and is not null. On any other
// result it may be null or point at a card that must stay as it is.
State checkRebirth(Player& player, const proto::SmeltCard& message, const proto::Card*& card) {
  if (message.card_id_size() != 1) return proto::CardResult::NoSuchCardId;
  card = player.inventory().findCard(message.card_id(0));
  if (!card) return proto::CardResult::NoSuchCardId;
  const auto& unit = AllConfig::unit().at(card->config_id());
  if (unit.is_exp_card() > 0) return proto::CardResult::ErrorExpCard;
  if (unit.can_dismantle() <= 0) return proto::CardResult::NoSuchCardId;
  if (card->is_active()) return proto::CardResult::IsActiveCard;
  if (card->state() != proto::Card::MINE_NONE) return proto::CardResult::IsMineCard;
  // Equipment has to come off first, since the card is removed as a whole.
  if (card->weapon() > 0 || card->armor() > 0 || card->adornment() > 0)
    return proto::CardResult::HasEquipmentInCard;
  // The card set as helper in bable_info counts as in use, although it is not marked active
  // itself.
  if (player.state().bable_info().helper_card_id() == card->id()) return proto::CardResult::IsActiveCard;
  return proto::CardResult::Ok;
}

}  // namespace

Refinery::Refinery(Game& game) : Feature(game) {
  handle(&Refinery::refine);
  handle(&Refinery::rebirth);
}

void Refinery::refine(Request& request, const proto::ReqJianghun& message) {
  Player& player = request.player;
  Melt melt;
  const auto result = check(player, message, melt);
  if (result != RefineReply::Success) return request.replyWith<RefineReply>(result);
  // Coins and chips go into one list, so that a single spend() covers the whole cost.
  melt.items.push_back(Reward::coins(melt.coins));
  if (!player.treasury().spend(melt.items))
    return request.replyWith<RefineReply>(RefineReply::NotEnoughCurrency);
  // The cards go only after the payment, as a refused payment must leave them with the player.
  for (const int id : melt.cards) player.inventory().removeCard(id);
  player.treasury().grant(melt.gains);
  request.replyWith<RefineReply>(RefineReply::Success);
}

void Refinery::rebirth(Request& request, const proto::SmeltCard& message) {
  Player& player = request.player;
  const proto::Card* card = nullptr;
  const State state = checkRebirth(player, message, card);
  if (state != proto::CardResult::Ok) return request.replyWith<RebirthReply>(state);
  const auto& unit = AllConfig::unit().at(card->config_id());
  // Any currency type other than coins is charged in gold.
  const Reward price = unit.currency_type() == kCoinsType ? Reward::coins(unit.dismantle_cost())
                                                          : Reward::gold(unit.dismantle_cost());
  const int level = levelOf(*card);
  // A card whose unit has no skill passes no skill level at all, which differs from passing a
  // level of 0.
  const std::optional<int> skill = unit.skill() > 0 ? std::optional(skillLevelOf(*card)) : std::nullopt;
  Rewards materials;
  for (const auto& material : schema::rebirthMaterials(card->config_id(), level, skill, player.level()))
    materials.push_back({Reward::Kind{material.kind}, material.id, material.count});
  // Room is checked before the price is taken, because from the payment on the request can no
  // longer be refused.
  if (player.inventory().bagTooSmallFor(materials))
    return request.replyWith<RebirthReply>(proto::CardResult::NeedMoreBagCell);
  if (!player.treasury().spend(price)) {
    return request.replyWith<RebirthReply>(unit.currency_type() == kCoinsType
                                               ? proto::CardResult::NeedMoreCoin
                                               : proto::CardResult::NotEnoughCurrency);
  }
  // The card pointer must not be used after this line. The materials were worked out from its
  // level and skill beforehand.
  player.inventory().removeCard(card->id());
  player.treasury().grant(materials);
  request.replyWith<RebirthReply>(proto::CardResult::Ok);
}

}  // namespace standin
