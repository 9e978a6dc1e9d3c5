/*
 * Trades one owned card for another while event 5015 runs. The single handler reads the event row
 * and the unit table, refuses whatever cannot go ahead, takes the gold, and only then touches the
 * cards. Nothing is refused after the payment, so the gold is never taken for a swap that is then
 * turned down.
 */
#include "standin/activity/CardSwaps.h"

#include <algorithm>

#include "config/activity.pb.h"
#include "config/card.pb.h"
#include "protocol/activity.pb.h"
#include "protocol/inventory.pb.h"
#include "standin/activity/Activities.h"

namespace standin {
namespace {

constexpr int kEvent = 5015;

using Reply = proto::ReqExchangeActivityCardResult;

struct Group {
  const google::protobuf::RepeatedPtrField<cfg::IntArray>* generals = nullptr;
  int64_t price = 0;
};

// Groups 1 to 3; none for another number.
std::optional<Group> groupOf(const cfg::activity_exchange_cardConfig& row, int group) {
  switch (group) {
    case 1: return Group{&row.card_group_high(), row.cost_money_high()};
    case 2: return Group{&row.card_group_normal(), row.cost_money_normal()};
    case 3: return Group{&row.card_group_low(), row.cost_money_low()};
    default: return std::nullopt;
  }
}

// Only the first number of an entry is compared; an empty entry matches nothing.
bool lists(const google::protobuf::RepeatedPtrField<cfg::IntArray>& generals, int root) {
  return std::ranges::any_of(generals, [root](const cfg::IntArray& entry) {
    return entry.array_size() > 0 && entry.array(0) == root;
  });
}

}  // namespace

CardSwaps::CardSwaps(Game& game) : Feature(game) { handle(&CardSwaps::exchange); }

void CardSwaps::exchange(Request& request, const proto::ReqExchangeActivityCard& message) {
  Player& player = request.player;
  const auto* event = AllConfig::activity_exchange_card().find(kEvent);
  if (!event || !game.feature<Activities>().findRun(kEvent, player))
    return request.replyWith<Reply>(Reply::ActivityNotOpen);
  const proto::Card* card = player.inventory().findCard(message.self_card_id());
  const auto* unit = card ? AllConfig::unit().find(card->config_id()) : nullptr;
  if (!unit || card->state() != proto::Card::MINE_NONE)
    return request.replyWith<Reply>(Reply::CardGroupError);
  const auto group = groupOf(*event, unit->group());
  if (!group) return request.replyWith<Reply>(Reply::CardGroupError);
  const int target = message.target_card_root_id();
  if (target == unit->unit_root()) return request.replyWith<Reply>(Reply::CanNotExchangeSameCard);
  // A target listed in another group gets a different answer from one listed nowhere.
  // Dereferencing groupOf is sound here because 1, 2 and 3 each have a case.
  if (!lists(*group->generals, target)) {
    const bool elsewhere = std::ranges::any_of(
        std::array{1, 2, 3}, [&](int other) { return lists(*groupOf(*event, other)->generals, target); });
    return request.replyWith<Reply>(elsewhere ? Reply::CardGroupNotSame : Reply::CardGroupError);
  }
  // The rank carries over: root 1203 at rank 2 gives 1203 * 100 + 2 + 1 = 120303.
  const int targetId = target * 100 + unit->card_rank() + 1;
  if (!AllConfig::unit().find(targetId)) return request.replyWith<Reply>(Reply::CardNotOpen);
  if (!player.treasury().spend(Reward::gold(group->price)))
    return request.replyWith<Reply>(Reply::NotHaveEnoughMoney);

  // A copy, because the old id and values are needed after the inventory has changed.
  const proto::Card old = *card;
  proto::Card& fresh = player.inventory().addCard(targetId);
  // Fields not named below carry over from the old card. The id must be the one that addCard gave,
  // or the whole-card assignment would overwrite it with the old one.
  proto::Card swapped = old;
  swapped.set_id(fresh.id());
  swapped.set_config_id(targetId);
  swapped.clear_skill_experience();
  swapped.clear_card_hp_per();
  fresh = swapped;
  auto& state = player.state();
  for (auto& piece : *state.mutable_equipment()->mutable_equipment()) {
    if (piece.card_id() == old.id()) piece.set_card_id(fresh.id());
  }
  for (auto& formation : *state.mutable_battle()->mutable_battle()) {
    for (auto& place : *formation.mutable_cards()) {
      if (place.card() == old.id()) place.set_card(swapped.id());
    }
  }
  // Removed last, when equipment and formations already name the new id.
  player.inventory().removeCard(old.id());
  request.replyWith<Reply>(Reply::Success);
}

}  // namespace standin
