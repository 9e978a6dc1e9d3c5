/*
 * Builds the ranking lists and the public profiles, and turns saved line-ups into the form other
 * players see. One table pairs each ranking kind with a scoring function, and all() filters, sorts
 * and cuts the players by it afresh on each call; the greeting and the list request both send its
 * result. show() answers for a single player and reuses describe(), which describeFacing() also
 * builds on.
 */
#include "standin/ranking/Rankings.h"

#include <ranges>

#include "standin/battle/Cells.h"
#include "standin/player/CardLevels.h"
#include "standin/ranking/Ladder.h"

namespace standin {
namespace {

using Message = proto::RankInformationS2C;

constexpr int kPlaces = 50;

// Higher is better; a player without a score is not listed.
using Score = std::optional<int64_t>;

Score byLevel(const Player& player) { return player.common().experience(); }

Score byVip(const Player& player) {
  return player.common().vip_exp() > 0 ? Score(player.common().vip_exp()) : std::nullopt;
}

// The place is negated because a lower place is better while the sort puts higher scores first:
// place 1 scores -1 and comes before place 2 at -2. A list of counts too short to hold the ladder
// place, or a place of 0, leaves the player unlisted.
Score byLadder(const Player& player) {
  const auto& standings = player.part<record::Deeds>().count();
  const int64_t place = cfg::LADDER_PLACE < standings.size() ? standings[cfg::LADDER_PLACE] : 0;
  return place > 0 ? Score(-place) : std::nullopt;
}

constexpr std::pair<Message::Kind, Score (*)(const Player&)> kRankings[] = {
    {Message::RANK_LEVEL, byLevel}, {Message::RANK_VIP_LEVEL, byVip}, {Message::RANK_MATCH, byLadder}};

}  // namespace

Rankings::Rankings(Game& game) : Feature(game) {
  handle(&Rankings::list);
  handle(&Rankings::show);
}

void Rankings::describe(Player& player, const proto::BattleFormation& formation,
                        proto::CardPositions& cards) {
  for (const auto& place : formation.cards()) {
    const proto::Card* card = player.inventory().findCard(place.card());
    // A card that is not in the inventory is skipped, so the result can be shorter than the
    // formation.
    if (!card) continue;
    auto& entry = *cards.add_card_pos();
    entry.set_card(card->id());
    entry.set_pos(place.pos());
    entry.set_leader(place.leader());
    entry.set_config(card->config_id());
    entry.set_level(levelOf(*card));
  }
}

void Rankings::describeFacing(Player& player, const proto::BattleFormation& formation,
                              google::protobuf::RepeatedPtrField<proto::CardPosition>& cards) {
  // Mirroring works on a fresh list, so it touches these cards alone; the assignment at the end
  // replaces whatever the caller's list held.
  proto::CardPositions described;
  describe(player, formation, described);
  for (auto& card : *described.mutable_card_pos()) card.set_pos(cells::mirror(card.pos()));
  cards = std::move(*described.mutable_card_pos());
}

proto::PlayerSummary Rankings::summaryOf(const Player& player) {
  proto::PlayerSummary summary;
  summary.set_id(player.id());
  summary.set_name(player.name());
  summary.set_level(player.level());
  summary.set_avatar(player.common().avatar());
  summary.set_vip_level(player.vipLevel());
  summary.set_vip_exp(player.common().vip_exp());
  return summary;
}

// The client forgets any ranking that a message leaves out.
Message Rankings::all() {
  Message message;
  for (const auto& [kind, scoreOf] : kRankings) {
    auto players = game.players().all();
    const auto score = [scoreOf = scoreOf](const Player* player) { return scoreOf(*player); };
    std::erase_if(players, [&](const Player* player) { return player->name().empty() || !score(player); });
    // Players without a score are gone by now, so the optionals compare by their values. The
    // stable sort leaves equal scores in the order in which the player list gave them.
    std::ranges::stable_sort(players, std::greater(), score);
    auto& ranking = *message.add_ranks();
    ranking.set_en(kind);
    for (const Player* player : players | std::views::take(kPlaces)) {
      auto& summary = *ranking.add_players() = summaryOf(*player);
      // strengthOf() takes a mutable player, hence the second lookup by id. The other rankings
      // leave this value unset.
      if (kind == Message::RANK_MATCH)
        summary.set_fight_value(Ladder::strengthOf(*game.players().find(player->id())));
    }
  }
  return message;
}

void Rankings::show(Request& request, const proto::QueryPlayerShowC2S& message) {
  proto::QueryPlayerShowResultS2C profile;
  Player* other = game.players().find(message.pid());
  profile.set_result(other != nullptr);
  // An unknown id is answered with the false result and nothing else.
  if (!other) return request.reply(profile);

  profile.set_id(other->id());
  profile.set_nick_name(other->name());
  // The purse stays private.
  profile.mutable_common()->set_level(other->level());
  profile.mutable_common()->set_avatar(other->common().avatar());
  profile.mutable_common()->set_vip_level(other->vipLevel());
  for (const auto& formation : other->state().battle().battle()) {
    auto& shown = *profile.add_info();
    shown.set_index(formation.id());
    describe(*other, formation, *shown.mutable_cards());
  }
  request.reply(profile);
}

}  // namespace standin
