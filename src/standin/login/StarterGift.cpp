/*
 * Gives a new player one of three starter drops and builds the first formation around it. choose
 * checks the request and hands the drop to give, which leaves everything but cards to the treasury
 * and passes a card on to makeLeader. The score doubles as the mark that the gift was taken: give
 * sets it to 1, and choose refuses a player whose score is above zero.
 */
#include "standin/login/StarterGift.h"

#include "config/card.pb.h"
#include "protocol/login.pb.h"
#include "standin/core/Lists.h"
#include "standin/core/Tables.h"

namespace standin {
namespace {

constexpr InitData kStarters[] = {InitData::FirstStarterDrop, InitData::SecondStarterDrop,
                                  InitData::ThirdStarterDrop};
constexpr int kLeaderCell = 9;

void makeLeader(Player& player, proto::Card& card) {
  auto& formation = findOrAdd(*player.state().mutable_battle()->mutable_battle(), &proto::BattleFormation::id,
                              &proto::BattleFormation::set_id, proto::BATTLE_INDEX_NORMAL_1);
  // A formation that already has a card is left alone, so of several cards in one drop only the
  // first leads.
  if (!formation.cards().empty()) return;
  auto& place = *formation.add_cards();
  place.set_card(card.id());
  place.set_pos(kLeaderCell);
  place.set_leader(1);
  card.set_is_active(true);
  card.set_is_leader(true);
  card.set_position(kLeaderCell);
}

}  // namespace

StarterGift::StarterGift(Game& game) : Feature(game) { handle(&StarterGift::choose); }

void StarterGift::give(Player& player, int drop) {
  for (const Reward& reward : rewardsOfDrop(drop, player.level())) {
    if (reward.kind != Reward::Kind::Card) {
      player.treasury().grant(reward);
      continue;
    }
    makeLeader(player, player.inventory().addCard(reward.id));
    player.common().set_avatar(AllConfig::unit().at(reward.id).unit_root());
  }
  player.common().set_score(1);
}

void StarterGift::choose(Request& request, const proto::NewPlayerCardGiftC2S& message) {
  using Reply = proto::NewPlayerCardGiftResultS2C;
  if (request.player.common().score() > 0) return request.replyWith<Reply>(Reply::HAS_GET_GIFT);
  // The projection turns each enum entry into its configured drop number, so the client's number
  // must equal one of those three.
  if (std::ranges::count(kStarters, message.gift(), initData) == 0)
    return request.replyWith<Reply>(Reply::GIFT_CODE_ERROR);
  give(request.player, message.gift());
  request.replyWith<Reply>(Reply::NO_ERROR_CODE);
}

}  // namespace standin
