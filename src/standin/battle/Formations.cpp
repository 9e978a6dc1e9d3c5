/*
 * Checks and stores players' line-ups, and finds the one that defends a player. A save runs
 * through the slot test and the rules of `check` before anything is written, then replaces the
 * whole formation kept in that slot. For the attack slots it also copies each place into the
 * card's own record, so the two must change together. The reply carries the player's pending
 * changes and all the saved formations.
 */
#include "standin/battle/Formations.h"

#include <algorithm>

#include "config/card.pb.h"
#include "config/player.pb.h"
#include "protocol/card_position.pb.h"
#include "standin/battle/Cells.h"
#include "standin/core/Lists.h"
#include "standin/friends.pb.h"
#include "standin/player/Talents.h"

namespace standin {
namespace {

constexpr int kLeadershipTalent = 3042;

// Adds up what the level's row, the number of friends and the talents give; a number of friends
// without a row adds nothing.
int leadershipOf(const Player& player) {
  const auto* fromFriends =
      AllConfig::friend_leadership().find(player.part<record::Friends>().friend_id_size());
  return AllConfig::charlevel().at(player.level()).leadship() +
         (fromFriends ? fromFriends->leadership_add() : 0) + talentBonus(player, kLeadershipTalent);
}

// A card's own record tells its place in the attack formation that was saved last.
void markCards(Player& player, const proto::BattleFormation& formation) {
  for (auto& card : *player.state().mutable_card()->mutable_card()) {
    const auto* place = findIn(formation.cards(), &proto::FormationCard::card, card.id());
    // A card that was active but has no place now goes on, so that its old marks are cleared.
    if (!place && !card.is_active()) continue;
    card.set_is_active(place != nullptr);
    card.set_is_leader(place && place->leader() > 0);
    card.set_position(place ? place->pos() : 0);
  }
}

}  // namespace

Formations::Formations(Game& game) : Feature(game) { handle(&Formations::save); }

// Rules are tested in order and the first broken one is returned. An empty line-up passes the loop
// and ends as NO_LEADER.
Formations::Reply::Error Formations::check(Player& player, const proto::BattleFormation& formation) {
  if (formation.cards_size() > AllConfig::charlevel().at(player.level()).unit_slot_unlock())
    return Reply::TOO_MANY_CARDS;
  std::set<int> generals, taken;
  int leaders = 0, cost = 0;
  for (const auto& place : formation.cards()) {
    const proto::Card* card = player.inventory().findCard(place.card());
    if (!card) return Reply::CARD_NOT_FOUND;
    if (card->state() == card->MINE_WORK) return Reply::CARD_IS_WORKING;
    const auto& unit = AllConfig::unit().at(card->config_id());
    // Cards are compared by `unit_root`, so two different units of one root also count as a
    // repeat.
    if (!generals.insert(unit.unit_root()).second) return Reply::CARD_REPEATED;
    // Rows 1 to 3 are allowed, which are cells 4 to 15; each may be taken once.
    if (!cells::isInAttackersHalf(place.pos()) || !taken.insert(place.pos()).second)
      return Reply::INVALID_POSITION;
    leaders += place.leader() > 0;
    cost += unit.lead_cost();
  }
  if (leaders != 1) return Reply::NO_LEADER;
  return cost > leadershipOf(player) ? Reply::LEADSHIP_LIMIT : Reply::NO_ERROR_CODE;
}

proto::BattleFormation Formations::defenceOf(const Player& player, proto::BattleIndex defence) {
  const auto& saved = player.state().battle().battle();
  // A formation that is saved but holds no cards counts as missing, and the search goes on to the
  // fallback.
  for (const auto index : {defence, proto::BATTLE_INDEX_NORMAL_1}) {
    const auto found = std::ranges::find(saved, index, &proto::BattleFormation::id);
    if (found != saved.end() && !found->cards().empty()) return *found;
  }
  return {};
}

proto::BattleFormation Formations::from(const proto::CardPositions& cards) {
  proto::BattleFormation formation;
  for (const auto& entry : cards.card_pos()) {
    auto& place = *formation.add_cards();
    place.set_card(entry.card());
    place.set_pos(entry.pos());
    place.set_leader(entry.leader());
  }
  return formation;
}

void Formations::save(Request& request, const proto::SaveBattleFormationC2S& message) {
  Player& player = request.player;
  const proto::BattleFormation& formation = message.battle();
  const proto::BattleIndex slot = formation.id();
  if (slot == proto::BATTLE_INDEX_UNKNOWN || slot == proto::BATTLE_INDEX_BABLE)
    return request.replyWith<Reply>(Reply::INVALID_POSITION);
  if (const auto fault = check(player, formation); fault != Reply::NO_ERROR_CODE)
    return request.replyWith<Reply>(fault);

  findOrAdd(*player.state().mutable_battle()->mutable_battle(), &proto::BattleFormation::id,
            &proto::BattleFormation::set_id, slot) = formation;
  // The enum's order matters here: slots after NORMAL_3 are stored without touching the cards'
  // marks.
  if (slot <= proto::BATTLE_INDEX_NORMAL_3) markCards(player, formation);

  // Even an unchanged formation goes back: the client's editor has altered its own copy.
  Reply reply;
  reply.set_error(Reply::NO_ERROR_CODE);
  // The sync is assigned first because it replaces the whole client message; the formations are
  // then written into it.
  auto& echo = *(*reply.mutable_client() = player.takeSync()).mutable_battle();
  echo.set_needsync(true);
  *echo.mutable_battle() = player.state().battle();
  request.reply(std::move(reply));
}

}  // namespace standin
