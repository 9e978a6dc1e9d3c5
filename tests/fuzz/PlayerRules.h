/*
 * Tests a player's record against fixed rules and fails the run with the text of a broken one. The
 * amounts and level come first, then the ids of items, equipment and cards are gathered, and last
 * the links between equipment and cards are followed from both ends, which needs both sets
 * complete.
 */
#pragma once

#include <map>
#include <set>
#include <string_view>

#include "fuzz/Targets.h"
#include "standin/player/Player.h"

namespace fuzz {

inline void check(bool holds, std::string_view rule) {
  if (!holds) fuzz::fail(rule);
}

// What every handler must leave true of a player, whatever it was asked.
inline void checkPlayer(const standin::Player& player) {
  const proto::SyncCommon& common = player.common();
  // An initializer list deduces one element type, so vip_exp is widened to match the others; zero
  // passes.
  for (const int64_t amount : {common.money(), common.point(), common.coin(), common.loyalty(),
                               common.jianghun(), common.rank_point(), common.guild_point(),
                               common.bable_point(), common.experience(), int64_t{common.vip_exp()}}) {
    check(amount >= 0, "a currency or experience fell below zero");
  }
  check(common.level() >= 1, "the player's level fell below 1");

  std::set<int> items;
  for (const auto& item : player.state().item().item()) {
    check(item.count() > 0, "an item is kept with no count");
    // insert gives false in second when the id is already there, so the second holder of an id
    // fails.
    check(items.insert(item.id()).second, "two items share an id");
  }
  std::map<int, const proto::Equipment*> equipment;
  for (const auto& piece : player.state().equipment().equipment()) {
    check(equipment.emplace(piece.id(), &piece).second, "two pieces of equipment share an id");
    check(piece.level() >= 1, "a piece of equipment fell below level 1");
  }
  std::set<int> cards;
  for (const auto& card : player.state().card().card())
    check(cards.insert(card.id()).second, "two cards share an id");
  for (const auto& [id, piece] : equipment) {
    // A card_id of 0 means that no card wears the piece.
    check(piece->card_id() == 0 || cards.contains(piece->card_id()),
          "equipment is worn by a card that is gone");
  }
  for (const auto& card : player.state().card().card()) {
    for (const int worn : {card.weapon(), card.armor(), card.adornment()}) {
      // A card 7 with weapon 3 needs a piece 3 whose card_id is 7; contains goes first because at
      // throws on an unknown id.
      check(worn == 0 || (equipment.contains(worn) && equipment.at(worn)->card_id() == card.id()),
            "a card wears equipment that is not its own");
    }
  }
}

}  // namespace fuzz
