/*
 * Raises a card to its recipe's target unit by consuming coins, items and spare cards. `recipeOf`
 * reads the configured entries into a `Recipe`, `pickSpares` chooses the cards to consume, and
 * `surmount` then pays, removes them and changes the raised card's config id. Checks come before
 * payment and payment before removal, so a refusal costs the player nothing.
 */
#include "standin/enhance/Surmounts.h"

#include <set>

#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "protocol/enhance.pb.h"

namespace standin {
namespace {

using Reply = proto::CardTurnbackResult;
using State = proto::CardResult::State;

constexpr int kCoinEntry = 4;
constexpr int kMoneyEntry = 5;
constexpr int kItemEntry = 6;
constexpr int kCardEntry = 8;
constexpr int kCardTarget = 8;

struct Recipe {
  int target = 0;
  int64_t coins = 0;
  Rewards items;
  // Card materials in the recipe's order: config id and count.
  std::vector<std::pair<int, int>> cards;
};

// Gives nothing when there is no row, when the row does not make a card, or when its target is
// missing from the unit table. That last check keeps a card from being given a config id without a
// unit.
std::optional<Recipe> recipeOf(int configId) {
  const auto* row = AllConfig::combinesummary().find(configId);
  if (!row || row->target_type() != kCardTarget || !AllConfig::unit().find(row->target_item()))
    return std::nullopt;
  Recipe recipe{.target = row->target_item()};
  for (const auto& entry : row->consume()) {
    // An entry is kind, id and count; a shorter one is skipped, as its count could not be read.
    if (entry.array_size() < 3) continue;
    const int kind = entry.array(0), id = entry.array(1), count = entry.array(2);
    if (kind == kCoinEntry || kind == kMoneyEntry) recipe.coins = count;
    if (kind == kItemEntry) recipe.items.push_back(Reward::item(id, count));
    if (kind == kCardEntry) recipe.cards.emplace_back(id, count);
  }
  return recipe;
}

// A spare card: not the one raised, not on the line-up, not in a mine, and of that design.
State checkSpare(const proto::Card* spare, int raisedId, int configId) {
  // Null is tested first, since the later checks read the card.
  if (!spare) return proto::CardResult::NoSuchConsumedCard;
  if (spare->id() == raisedId || spare->config_id() != configId)
    return proto::CardResult::ConsumedCardIdWrong;
  if (spare->is_active()) return proto::CardResult::ConsumedCardIsActive;
  if (spare->state() != proto::Card::MINE_NONE) return proto::CardResult::ConsumedCardInMine;
  return proto::CardResult::Ok;
}

// The client names one copy per card material; a material that needs more takes further idle copies of the
// same design, in the bag's order.
State pickSpares(Player& player, const proto::Card& raised, const Recipe& recipe,
                 const google::protobuf::RepeatedField<int32_t>& named, std::vector<int>& spares) {
  // One named id per card material is required, which also keeps `named[index]` within its range
  // below.
  if (named.size() != std::ssize(recipe.cards)) return proto::CardResult::NeedMoreCard;
  std::set<int> taken;
  for (size_t index = 0; index < recipe.cards.size(); ++index) {
    const auto [configId, count] = recipe.cards[index];
    const int id = named[static_cast<int>(index)];
    const State state = checkSpare(player.inventory().findCard(id), raised.id(), configId);
    if (state != proto::CardResult::Ok) return state;
    // The insertion fails for an id already taken, so one card cannot pay for two materials.
    if (!taken.insert(id).second) return proto::CardResult::ConsumedCardIdWrong;
    spares.push_back(id);
    // The named card is the first copy, so a count of 3 looks for two more here and a count of 1
    // for none.
    for (int more = 1; more < count; ++more) {
      const auto& cards = player.state().card().card();
      const auto extra = std::ranges::find_if(cards, [&](const proto::Card& card) {
        return !taken.contains(card.id()) &&
               checkSpare(&card, raised.id(), configId) == proto::CardResult::Ok;
      });
      if (extra == cards.end()) return proto::CardResult::NeedMoreCard;
      // Marking the copy as taken makes the next search pass it over.
      taken.insert(extra->id());
      spares.push_back(extra->id());
    }
  }
  return proto::CardResult::Ok;
}

State surmount(Player& player, const proto::CardTurnback& message) {
  proto::Card* card = player.inventory().findCard(message.card_id());
  // The client also sends the config id it believes the card has. After a raise that id has
  // changed, so a repeat of the same request is refused instead of raising the card again.
  if (!card || card->config_id() != message.config_id()) return proto::CardResult::NoSuchCard;
  const auto recipe = recipeOf(card->config_id());
  // The top grade has no recipe: there is nothing higher to reach.
  if (!recipe) return proto::CardResult::NeedCardLevel;
  std::vector<int> spares;
  if (const State state = pickSpares(player, *card, *recipe, message.consume_id(), spares);
      state != proto::CardResult::Ok)
    return state;
  // Items and coins are tested separately so that the player learns which is short; the `spend`
  // below then takes both together.
  if (!player.treasury().canAfford(recipe->items)) return proto::CardResult::NeedMoreItem;
  if (!player.treasury().canAfford({Reward::coins(recipe->coins)}))
    return proto::CardResult::NotEnoughCurrency;
  Rewards costs = recipe->items;
  costs.push_back(Reward::coins(recipe->coins));
  if (!player.treasury().spend(costs)) return proto::CardResult::NeedMoreItem;
  // The id is kept because the removals change the card bag; the raised card is looked up again
  // afterwards instead of trusting the earlier pointer.
  const int raisedId = card->id();
  for (const int id : spares) player.inventory().removeCard(id);
  player.inventory().findCard(raisedId)->set_config_id(recipe->target);
  player.deeds().add(cfg::SURMOUNT_CARD);
  return proto::CardResult::Ok;
}

}  // namespace

Surmounts::Surmounts(Game& game) : Feature(game) { handle(&Surmounts::surmount); }

void Surmounts::surmount(Request& request, const proto::CardTurnback& message) {
  // The qualified name calls the free function, which this member would otherwise hide.
  request.replyWith<Reply>(standin::surmount(request.player, message));
}

}  // namespace standin
