/*
 * Takes a player from a search to the result of a fight, keeping his progress in his
 * record::Arena. A search only stores its start time; onTick() later calls match(), which picks an
 * offline opponent and stores his id. While that id is set a fight is pending: fight() simulates
 * it, changeCard() may turn it into a win by default, and onLogout() counts it as lost. Each of
 * those three outcomes clears the id, so a match is scored once.
 */
#include "standin/arena/Arena.h"

#include <algorithm>

#include "config/activity.pb.h"
#include "config/arena.pb.h"
#include "config/vip.pb.h"
#include "protocol/battle.pb.h"
#include "standin/arena.pb.h"
#include "standin/battle/Formations.h"
#include "standin/battle/Muster.h"
#include "standin/battle/Simulator.h"
#include "standin/core/Tables.h"
#include "standin/ranking/Rankings.h"

namespace standin {
namespace {

using proto::ArenaError;
using Result = proto::PVPArenaFightResultS2C;

constexpr int kActivity = 1009;
constexpr int kRankShown = 10;
// Also the modulus that spreads the starting scores in onStart().
constexpr int kWinScore = 20;
constexpr int kLossScore = 10;
constexpr int64_t kWinCoins = 2000;
constexpr int kBotScorePerLevel = 15;
// The field and the wall of every arena fight.
constexpr int kArenaMap = 0;
constexpr int kWallLevel = 1;

record::Arena& arenaOf(Player& player) { return player.part<record::Arena>(); }

// Both ends of a tier's level range are inclusive; a level that no row covers gives null.
const cfg::Arena_RankConfig* tierAt(int level) {
  return AllConfig::arena_rank().findIf([level](const cfg::Arena_RankConfig& row) {
    return row.rank_min_lv() <= level && level <= row.rank_max_lv();
  });
}

const cfg::Arena_RankConfig* tierOf(const Player& player) { return tierAt(player.level()); }

// Without a tier the id is 0, so two players outside the table compare as being in the same tier.
int tierIdOf(const Player& player) {
  const auto* tier = tierOf(player);
  return tier ? tier->id() : 0;
}

int searchesAllowed(const Player& player) { return Arena::searchesADay(player.level(), player.vipLevel()); }

// Gives an empty formation when none is saved under this index; findOpponent() passes over such
// players.
proto::BattleFormation defenceOf(const Player& player) {
  const auto& saved = player.state().battle().battle();
  const auto found = std::ranges::find(saved, proto::BATTLE_INDEX_NORMAL_1, &proto::BattleFormation::id);
  return found != saved.end() ? *found : proto::BattleFormation{};
}

// The rank sent here is the tier's id; a player's place among the others is the rankno that
// dataOf() sets.
proto::PVPArenaBase baseOf(Player& player) {
  const record::Arena& arena = arenaOf(player);
  proto::PVPArenaBase base;
  base.set_player(player.id());
  base.set_name(player.name());
  base.set_level(player.level());
  base.set_score(arena.score());
  base.set_keepwin(arena.keep_win());
  base.set_maxwin(arena.max_win());
  base.set_search(arena.search());
  base.set_rank(tierIdOf(player));
  base.set_head(player.common().avatar());
  return base;
}

}  // namespace

Arena::Arena(Game& game) : Feature(game) {
  handle(&Arena::query);
  // A search is answered when it is matched, later.
  listen(&Arena::search);
  handle(&Arena::changeCard);
  handle(&Arena::fight);
  handle(&Arena::buyChance);
}

// The other players arrive with scores of their own, so that every tier has a ranking.
void Arena::onStart() {
  for (const Player* each : game.players().all()) {
    Player& player = game.players().at(each->id());
    // Only a score of 0 is filled in, so points already earned survive a restart. At level 20, id
    // 47 starts with 20 * 15 + 47 % 20 = 307.
    if (player.name().empty() || arenaOf(player).score() > 0) continue;
    arenaOf(player).set_score(player.level() * kBotScorePerLevel + static_cast<int>(player.id() % kWinScore));
  }
}

// Needs both a calendar row and an hours row for the activity; if either is absent the arena stays
// closed.
bool Arena::isOpen() const {
  const auto* activity = AllConfig::activity().findIf(
      [](const cfg::ActivityConfig& row) { return row.activity_id() == kActivity; });
  const auto* hours = AllConfig::dailyevent().findIf(
      [](const cfg::DailyEventConfig& row) { return row.activity_id() == kActivity; });
  if (!activity || !hours) return false;
  const int64_t today = game.clock().date().toNumber();
  // Both dates are inclusive, and a negative close date means that the event has no end.
  if (activity->open_date() > today || (activity->close_date() >= 0 && activity->close_date() < today))
    return false;
  return game.clock().isTodayAmong(activity->week_date()) &&
         game.clock().isBetweenMinutes(hours->open_time(), hours->close_time());
}

proto::PVPArenaData Arena::dataOf(Player& player) {
  proto::PVPArenaData data;
  *data.mutable_base() = baseOf(player);
  const int tier = tierIdOf(player);
  std::vector<Player*> ranked;
  for (const Player* each : game.players().all()) {
    // all() hands out const players, while arenaOf() needs a mutable one, hence the second lookup
    // by id.
    if (!each->name().empty() && tierIdOf(*each) == tier) ranked.push_back(&game.players().at(each->id()));
  }
  std::ranges::stable_sort(ranked, std::greater{}, [](Player* each) { return arenaOf(*each).score(); });
  const auto own = std::ranges::find(ranked, player.id(), &Player::id);
  // Places count from 1, and 0 means unranked. Players with no score are in the list too, but they
  // sort last and so do not shift the place of anyone who has scored.
  data.set_rankno(
      own != ranked.end() && arenaOf(player).score() > 0 ? static_cast<int>(own - ranked.begin()) + 1 : 0);
  for (int i = 0; i < std::min<int>(kRankShown, ranked.size()); ++i)
    *data.add_ranklist() = baseOf(*ranked[i]);
  return data;
}

// Every tier gets an entry, even an empty one. Unlike the list in dataOf(), players with a score
// of 0 are left out.
proto::PVPArenaRankS2C Arena::rankings() {
  proto::PVPArenaRankS2C push;
  for (const auto& tier : AllConfig::arena_rank()) {
    auto& entry = *push.add_ranks();
    entry.set_rankid(tier.id());
    std::vector<Player*> ranked;
    for (const Player* each : game.players().all()) {
      if (!each->name().empty() && tierIdOf(*each) == tier.id() &&
          arenaOf(game.players().at(each->id())).score() > 0)
        ranked.push_back(&game.players().at(each->id()));
    }
    std::ranges::stable_sort(ranked, std::greater{}, [](Player* each) { return arenaOf(*each).score(); });
    for (int i = 0; i < std::min<int>(kRankShown, ranked.size()); ++i)
      *entry.add_rank_data() = baseOf(*ranked[i]);
  }
  return push;
}

// Called on each tick, but pushes only when the window opens or closes, or when greet() has
// cleared the told flag.
void Arena::tellWindow(Player& player) {
  record::Arena& arena = arenaOf(player);
  const bool open = isOpen();
  if (arena.told() && arena.was_open() == open) return;
  arena.set_told(true);
  arena.set_was_open(open);
  if (!open && arena.search_since() > 0) {
    // The window closed under a search: it ends unmatched.
    arena.set_search_since(0);
    proto::PVPArenaSearchResultS2C ended;
    ended.set_error(ArenaError::NOT_OPEN_TIME);
    player.send(ended);
  }
  proto::PVPArenaStateS2C state;
  state.set_state(open ? proto::PVPArenaStateS2C::ARENA_OPEN : proto::PVPArenaStateS2C::ARENA_CLOSE);
  player.send(state);
  player.send(rankings());
}

void Arena::greet(Player& player) {
  // Clearing the flag makes tellWindow() push the state at login even if the window has not
  // changed since the last visit.
  arenaOf(player).set_told(false);
  tellWindow(player);
}

void Arena::onTick(Player& player) {
  if (!player.isOnline()) return;
  // This must come before the match check: it drops a search that the closing window has
  // overtaken, which would otherwise still be matched below. A search begun at second 100 is
  // matched on the first tick from 103 on.
  tellWindow(player);
  const record::Arena& arena = arenaOf(player);
  if (arena.search_since() > 0 && now() - arena.search_since() >= kMatchDelay) match(player);
}

// A dropped connection ends the search, and loses a fight that was being prepared.
void Arena::onLogout(Player& player) {
  record::Arena& arena = arenaOf(player);
  arena.set_search_since(0);
  if (arena.opponent() == 0) return;
  arena.set_opponent(0);
  arena.set_keep_win(0);
  // The score stops at 0, so a player with 4 points loses 4. The best streak is kept; only the
  // current one ends.
  arena.set_score(std::max(0, arena.score() - kLossScore));
}

// A level without a tier counts 0 from the table and keeps just the VIP row's share; refusal()
// turns such players away before the count matters.
int Arena::searchesADay(int level, int vipLevel) {
  const auto* tier = tierAt(level);
  return (tier ? tier->search_max_count() : 0) + vipRow(vipLevel).arena_activity_count_charge();
}

// Only the day's counters restart; score, streaks and a pending match carry over.
void Arena::onNewDay(Player& player) {
  arenaOf(player).set_search(0);
  arenaOf(player).set_bought(0);
}

// The order decides which error the client sees when several apply. Bought searches need no check
// of their own, since buyChance() lowers the used count instead of raising the limit.
ArenaError::Word Arena::refusal(Player& player) {
  if (!isOpen()) return ArenaError::NOT_OPEN_TIME;
  if (!tierOf(player)) return ArenaError::LEVEL_LIMIT;
  if (arenaOf(player).search() >= searchesAllowed(player)) return ArenaError::LIMIT_SEARCH;
  return ArenaError::NO_ERROR_CODE;
}

// Does not look at the window, so the data can be read while the arena is closed.
void Arena::query(Request& request, const proto::PVPArenaQueryC2S&) {
  proto::PVPArenaQueryResultS2C reply;
  reply.set_error(tierOf(request.player) ? ArenaError::NO_ERROR_CODE : ArenaError::LEVEL_LIMIT);
  if (reply.error() == ArenaError::NO_ERROR_CODE) *reply.mutable_data() = dataOf(request.player);
  request.reply(std::move(reply));
}

// Nothing is counted against the day's limit here. match() does that once it has an opponent, so a
// cancelled search costs nothing.
void Arena::search(Request& request, const proto::PVPArenaSearchC2S& message) {
  Player& player = request.player;
  record::Arena& arena = arenaOf(player);
  proto::PVPArenaSearchResultS2C reply;
  // Handled ahead of refusal(), so that a search can be cancelled whatever the window or the limit
  // says.
  if (message.cancel()) {
    // A search already matched cannot be taken back.
    reply.set_error(arena.search_since() > 0 ? ArenaError::NO_ERROR_CODE : ArenaError::WAIT_RESULT);
    reply.set_cancel(true);
    arena.set_search_since(0);
    return player.send(reply);
  }
  if (const auto word = refusal(player); word != ArenaError::NO_ERROR_CODE) {
    reply.set_error(word);
    return player.send(reply);
  }
  if (arena.search_since() > 0) {
    reply.set_error(ArenaError::WAIT_RESULT);
    return player.send(reply);
  }
  // The answer comes with the match.
  arena.set_search_since(now());
}

// Candidates are other named players who are offline and have a defence saved. The player's own
// tier is preferred, and the other tiers serve only when it offers nobody; null means that no one
// qualifies.
Player* Arena::findOpponent(Player& player) {
  std::vector<Player*> sameTier;
  std::vector<Player*> anyTier;
  for (const Player* each : game.players().all()) {
    if (each->id() == player.id() || each->name().empty() || each->isOnline()) continue;
    if (defenceOf(*each).cards().empty()) continue;
    Player& other = game.players().at(each->id());
    anyTier.push_back(&other);
    if (tierIdOf(other) == tierIdOf(player)) sameTier.push_back(&other);
  }
  auto& pool = sameTier.empty() ? anyTier : sameTier;
  if (pool.empty()) return nullptr;
  // Bots that leave their fights are met first, so that a test can arrange one.
  const auto leaver =
      std::ranges::find_if(pool, [](Player* each) { return arenaOf(*each).leaves_matches(); });
  if (leaver != pool.end()) return *leaver;
  return pool[game.dice().between(0, static_cast<int64_t>(pool.size()) - 1)];
}

// Reads opponent_attacks, so match() has to set that before calling this. The attacker flag
// describes the opponent, not the player who receives the message.
proto::PVPArenaTarget Arena::targetOf(Player& player, Player& opponent) {
  proto::PVPArenaTarget target;
  *target.mutable_base() = baseOf(opponent);
  target.set_isattacker(arenaOf(player).opponent_attacks());
  auto& map = *target.mutable_map();
  map.set_fighttype(proto::PVP_REAL_TIME);
  map.set_map(kArenaMap);
  map.set_level(kWallLevel);
  Rankings::describe(opponent, defenceOf(opponent), *target.mutable_cards());
  return target;
}

void Arena::match(Player& player) {
  record::Arena& arena = arenaOf(player);
  // Cleared before the opponent is looked for, so a failed match is not tried again on every tick;
  // the player has to search anew.
  arena.set_search_since(0);
  Player* opponent = findOpponent(player);
  proto::PVPArenaSearchResultS2C reply;
  if (!opponent) {
    reply.set_error(ArenaError::WAIT_RESULT);
    return player.send(reply);
  }
  arena.set_search(arena.search() + 1);
  arena.set_opponent(opponent->id());
  // Each side attacks in turn, match by match.
  arena.set_opponent_attacks(arena.matches() % 2 == 1);
  arena.set_matches(arena.matches() + 1);
  reply.set_error(ArenaError::NO_ERROR_CODE);
  reply.set_cancel(false);
  *reply.mutable_self() = dataOf(player);
  *reply.mutable_target() = targetOf(player, *opponent);
  player.send(reply);
}

// The player's cards are placed: the opponent's follow, or, from a bot that leaves, the win by default.
void Arena::changeCard(Request& request, const proto::PVPArenaChangeCardC2S&) {
  Player& player = request.player;
  record::Arena& arena = arenaOf(player);
  Player* opponent = arena.opponent() ? game.players().find(arena.opponent()) : nullptr;
  proto::PVPArenaChangeCardResultS2C reply;
  reply.set_error(opponent ? ArenaError::NO_ERROR_CODE : ArenaError::WAIT_RESULT);
  // The reply goes out first, then the push with the opponent's cards or the result.
  request.reply(std::move(reply));
  if (!opponent) return;
  if (!arenaOf(*opponent).leaves_matches()) {
    proto::PVPArenaTargetChangeCardS2C push;
    *push.mutable_target() = targetOf(player, *opponent);
    return player.send(push);
  }
  // Ends the match, so a later fight request finds no opponent. When the opponent stays, the id is
  // kept for fight().
  arena.set_opponent(0);
  arena.set_score(arena.score() + kWinScore);
  arena.set_keep_win(arena.keep_win() + 1);
  arena.set_max_win(std::max(arena.max_win(), arena.keep_win()));
  player.treasury().grant(Reward::coins(kWinCoins));
  Result result;
  result.set_type(Result::FIGHT_DISCONNECT);
  result.mutable_result()->set_result_lv(proto::FightResult::WIN_LEVEL_1);
  *result.mutable_result()->mutable_client_sync() = player.takeSync();
  result.mutable_award()->set_score(kWinScore);
  result.mutable_award()->set_coin(kWinCoins);
  player.send(result);
}

void Arena::fight(Request& request, const proto::PVPArenaFightReqC2S& message) {
  Player& player = request.player;
  record::Arena& arena = arenaOf(player);
  Player* opponent = arena.opponent() ? game.players().find(arena.opponent()) : nullptr;
  if (!opponent) return;
  // Cleared before the battle, so that repeating the request cannot score the same match twice.
  arena.set_opponent(0);
  const auto lineUp = Formations::from(message.cards());
  Army own = armyOf(player, lineUp);
  Army theirs = armyOf(*opponent, defenceOf(*opponent));
  const bool theyAttack = arena.opponent_attacks();
  const uint64_t seed = game.dice().between(0, INT32_MAX);
  // The attacker is passed first, and isWon() speaks for that side. When the opponent attacks, the
  // result is therefore turned round: an attacker's win there is the player's loss.
  Fight fight = theyAttack ? simulate({std::move(theirs), std::move(own), kArenaMap, seed})
                           : simulate({std::move(own), std::move(theirs), kArenaMap, seed});
  const bool won = fight.isWon() != theyAttack;

  Result result;
  result.set_type(Result::FIGHT_NORMAL);
  auto& outcome = *result.mutable_result();
  if (won) {
    arena.set_score(arena.score() + kWinScore);
    arena.set_keep_win(arena.keep_win() + 1);
    arena.set_max_win(std::max(arena.max_win(), arena.keep_win()));
    player.treasury().grant(Reward::coins(kWinCoins));
    player.deeds().add(cfg::WIN_ARENA);
    outcome.set_result_lv(proto::FightResult::WIN_LEVEL_2);
    *outcome.mutable_client_sync() = player.takeSync();
    result.mutable_award()->set_score(kWinScore);
    result.mutable_award()->set_coin(kWinCoins);
  } else {
    // The award reports what was really taken: with 4 points the player loses 4, and the client is
    // told -4 rather than -10.
    const int lost = std::min(arena.score(), kLossScore);
    arena.set_score(arena.score() - lost);
    arena.set_keep_win(0);
    outcome.set_result_lv(proto::FightResult::LOSE_LEVEL_2);
    result.mutable_award()->set_score(-lost);
    result.mutable_award()->set_coin(0);
  }
  *outcome.mutable_result() = std::move(fight.record);
  request.reply(std::move(result));
}

// A search is sold only when none is left, and only at the price the client showed. The gold is
// spent in the last condition, so every earlier refusal is free.
void Arena::buyChance(Request& request, const proto::PVPArenaBuyChanceC2S& message) {
  Player& player = request.player;
  record::Arena& arena = arenaOf(player);
  proto::PVPArenaBuyChanceResultS2C reply;
  const auto* tier = tierOf(player);
  if (!tier) {
    reply.set_error(ArenaError::LEVEL_LIMIT);
  } else if (message.cost() != tier->search_add_cost()) {
    // The client's price is out of date.
    reply.set_error(ArenaError::UNKNOWN);
  } else if (arena.search() < searchesAllowed(player)) {
    reply.set_error(ArenaError::LIMIT_SEARCH);
  } else if (!player.treasury().spend(Reward::gold(tier->search_add_cost()))) {
    reply.set_error(ArenaError::NEED_MORE_MONEY);
  } else {
    // Gives one search back by lowering the used count: with 5 allowed and 5 used it becomes 4.
    // The min covers an allowance that has shrunk below the count: 6 used of 5 also becomes 4,
    // where 6 - 1 would still leave no search.
    arena.set_search(std::min(arena.search(), searchesAllowed(player)) - 1);
    arena.set_bought(arena.bought() + 1);
    reply.set_error(ArenaError::NO_ERROR_CODE);
    *reply.mutable_base() = baseOf(player);
  }
  request.reply(std::move(reply));
}

}  // namespace standin
