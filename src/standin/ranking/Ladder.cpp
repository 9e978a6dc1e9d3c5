/*
 * Runs the ranked ladder, on which a winner takes the place of a better-placed loser. The place
 * itself is kept in the player's deeds, while tries, cooldown, reports and offered opponents are
 * in the record::Ladder part. A search stores the offered ids, and both check and fight pass
 * through refusal, which accepts only those. Fights of players and challenges by made-up players
 * share duel, which swaps the places and keeps the reports. Only fight uses up a try and starts
 * the cooldown.
 */
#include "standin/ranking/Ladder.h"

#include <algorithm>
#include <ranges>

#include "base/Date.h"
#include "config/rank_match.pb.h"
#include "protocol/battle.pb.h"
#include "standin/battle/Formations.h"
#include "standin/battle/Muster.h"
#include "standin/battle/Reviews.h"
#include "standin/battle/Simulator.h"
#include "standin/core/Lists.h"
#include "standin/ladder.pb.h"
#include "standin/player/CardLevels.h"
#include "standin/ranking/Rankings.h"

namespace standin {
namespace {

using Check = proto::FightErrorBS2CS;
using Report = proto::PVPRankMatchReport;

constexpr size_t kOffered = 3;
constexpr int kReportsKept = 20;
constexpr int kAttackerWon = 2;
constexpr int kDefenderWon = 5;
// How often a made-up player challenges the place of a player who has one.
constexpr int64_t kChallengeEvery = 30 * base::kMinute;
// A card's share in the strength shown beside its owner's name.
constexpr int64_t kHpPerStrength = 5;

const cfg::rank_matchConfig& rules() { return AllConfig::rank_match().at(1); }

record::Ladder& ladderOf(Player& player) { return player.part<record::Ladder>(); }

// Gives 0 for a player who has no place yet. Unlike placeOf it does not put them on the ladder, so
// it suits places where looking must change nothing.
int64_t standing(const Player& player) {
  const auto& deeds = player.part<record::Deeds>().count();
  return cfg::LADDER_PLACE < deeds.size() ? deeds[cfg::LADDER_PLACE] : 0;
}

proto::BattleFormation defenceOf(const Player& player) {
  return Formations::defenceOf(player, proto::BATTLE_INDEX_RANK_MATCH);
}

int64_t armyStrength(const Army& army) {
  int64_t strength = 0;
  // A warrior with 300 attack and 1000 hp adds 300 + 1000 / 5 = 500.
  for (const Warrior& warrior : army.warriors) strength += warrior.attack + warrior.hp / kHpPerStrength;
  return strength;
}

void keepReport(Player& player, const Report& report) {
  keepLast(*ladderOf(player).mutable_reports(), report, kReportsKept);
}

}  // namespace

Ladder::Ladder(Game& game) : Feature(game) {
  handle(&Ladder::query);
  handle(&Ladder::search);
  handle(&Ladder::check);
  handle(&Ladder::fight);
  handle(&Ladder::clearCooldown);
  handle(&Ladder::buyCount);
}

int64_t Ladder::strengthOf(Player& player) { return armyStrength(armyOf(player, defenceOf(player))); }

// A newcomer joins at the foot of the ladder.
int Ladder::placeOf(Player& player) {
  if (const int64_t place = standing(player); place > 0) return static_cast<int>(place);
  int64_t lowest = 0;
  // With places up to 40 taken the newcomer gets 41, and on an empty ladder 1. Reading through
  // standing keeps the others from joining meanwhile.
  for (const Player* other : game.players().all()) lowest = std::max(lowest, standing(*other));
  player.deeds().set(cfg::LADDER_PLACE, lowest + 1);
  // The best place so far starts at the foot. It must not stay 0, or the minimum taken in duel
  // would remain 0 for good.
  ladderOf(player).set_max_rank(static_cast<int>(lowest + 1));
  return static_cast<int>(lowest + 1);
}

proto::PVPRankMatchPlayer Ladder::recordOf(Player& player) {
  const record::Ladder& ladder = ladderOf(player);
  const proto::BattleFormation defence = defenceOf(player);
  proto::PVPRankMatchPlayer record;
  record.set_name(player.name());
  record.set_level(player.level());
  record.set_head(player.common().avatar());
  Rankings::describe(player, defence, *record.mutable_card());
  auto& base = *record.mutable_base();
  base.set_id(player.id());
  // May put the player on the ladder and thereby set max_rank, so it has to come before the next
  // line reads that.
  base.set_rank(placeOf(player));
  base.set_max_rank(ladder.max_rank());
  base.set_fight(armyStrength(armyOf(player, defence)));
  base.set_total_win(ladder.total_win());
  base.set_last_time(ladder.last_time());
  base.set_use_count(ladder.use_count());
  base.set_max_count(rules().daily_count() + ladder.bought_count());
  base.set_total_count(ladder.total_count());
  // Only the ids go into the record; the reports themselves are sent by query and after a fight.
  for (const Report& report : ladder.reports()) base.add_reports(report.content().report_id());
  return record;
}

// The nearest places above the player's, and below it where too few stand above.
std::vector<Player*> Ladder::nearest(Player& player) {
  const int own = placeOf(player);
  std::vector<Player*> others;
  for (const Player* each : game.players().all()) {
    // Leaves out those without a place or a name.
    if (each->id() != player.id() && standing(*each) > 0 && !each->name().empty())
      others.push_back(game.players().find(each->id()));
  }
  const auto isAbove = [own](const Player* other) { return standing(*other) < own; };
  // Puts those above first, beginning with the closest, then those below, again closest first.
  // From place 5 among 1 to 8 this gives 4, 3, 2, 1, 6, 7, 8, which is cut to 4, 3, 2. From place
  // 2 it gives 1, 3, 4.
  std::ranges::stable_sort(others, [&](const Player* a, const Player* b) {
    if (isAbove(a) != isAbove(b)) return isAbove(a);
    return isAbove(a) ? standing(*a) > standing(*b) : standing(*a) < standing(*b);
  });
  if (others.size() > kOffered) others.resize(kOffered);
  // The chosen ones are handed back with the best place first, whatever order selected them.
  std::ranges::sort(others, {}, [](const Player* other) { return standing(*other); });
  return others;
}

proto::PVPRankMatchSearchResultS2C Ladder::offer(Player& player) {
  proto::PVPRankMatchSearchResultS2C reply;
  auto& offered = *ladderOf(player).mutable_offered();
  // A new offer replaces the old one, so opponents from an earlier search can no longer be fought
  // unless they are offered again.
  offered.Clear();
  for (Player* other : nearest(player)) {
    offered.Add(other->id());
    *reply.add_targets() = recordOf(*other);
  }
  return reply;
}

int64_t Ladder::cooldownLeft(Player& player) const {
  const int64_t last = ladderOf(player).last_time();
  // A last_time of 0 means no wait, either before the first fight or after paying to clear it.
  // With a fight at 1000 and a cooldown of 600, 300 is left at 1300 and 0 from 1600 on.
  return last > 0 ? std::max<int64_t>(last + rules().fight_cd() - now(), 0) : 0;
}

Check::Error Ladder::refusal(Player& player, int64_t target) {
  const record::Ladder& ladder = ladderOf(player);
  // A player who has not searched yet has no offers, so any target is refused. Callers dereference
  // the result of find without a test because this line has ruled out null.
  if (std::ranges::find(ladder.offered(), target) == ladder.offered().end() || !game.players().find(target))
    return Check::NOT_RANK_TARGET;
  // The order decides which word the client gets: a player with no tries left hears of that even
  // while the cooldown runs.
  if (ladder.use_count() >= rules().daily_count() + ladder.bought_count()) return Check::NO_FIGHT_TIMES;
  if (cooldownLeft(player) > 0) return Check::IS_IN_CD_TIME;
  return Check::NO_ERROR_CODE;
}

void Ladder::query(Request& request, const proto::PVPRankMatchQueryC2S&) {
  proto::PVPRankMatchQueryResultS2C reply;
  *reply.mutable_self() = recordOf(request.player);
  *reply.mutable_reports() = ladderOf(request.player).reports();
  request.reply(std::move(reply));
}

void Ladder::search(Request& request, const proto::PVPRankMatchSearchC2S&) {
  request.reply(offer(request.player));
}

void Ladder::check(Request& request, const proto::PVPRankMatchFightCheckC2S& message) {
  Check reply;
  // Uses up nothing. Fight asks again, since tries, cooldown and offers may have changed by then.
  reply.set_error(refusal(request.player, message.target()));
  reply.mutable_info()->set_fighttype(proto::PVP_RANK_MATCH);
  if (reply.error() == Check::NO_ERROR_CODE) {
    Player& opponent = *game.players().find(message.target());
    Rankings::describeFacing(opponent, defenceOf(opponent), *reply.mutable_info()->mutable_target());
  }
  request.reply(std::move(reply));
}

void Ladder::fight(Request& request, const proto::PVPRankMatchFightReqC2S& message) {
  Player& player = request.player;
  const auto lineUp = Formations::from(message.cards());
  Check::Error word = refusal(player, message.target());
  // The formation is looked at only when nothing else stands in the way, so an earlier refusal
  // keeps its own word.
  if (word == Check::NO_ERROR_CODE && Formations::check(player, lineUp) != Formations::Reply::NO_ERROR_CODE)
    word = Check::INVALID_FORMATION;
  if (word != Check::NO_ERROR_CODE) {
    Check reply;
    // A refused fight is answered with the message type that check uses, not with a FightResult,
    // and leaves the try and the cooldown as they were.
    reply.set_error(word);
    reply.mutable_info()->set_fighttype(proto::PVP_RANK_MATCH);
    return request.reply(std::move(reply));
  }

  Player& opponent = *game.players().find(message.target());
  proto::NormalBattleResult record;
  const Report report = duel(player, opponent, lineUp, &record);
  const bool isWon = report.content().result() == kAttackerWon;
  record::Ladder& own = ladderOf(player);
  // Counted for a win and a loss alike. This is done here and not in duel, so a challenge by a
  // made-up player costs no try.
  own.set_use_count(own.use_count() + 1);
  own.set_last_time(now());
  player.deeds().add(cfg::FIGHT_RANK_MATCH);

  proto::FightResult result;
  result.set_result_lv(isWon ? proto::FightResult::WIN_LEVEL_2 : proto::FightResult::LOSE_LEVEL_2);
  *result.mutable_result() = std::move(record);
  request.reply(std::move(result));

  // Built after the duel and the counting, so the player's record shows the new place and the
  // tries left. The places may have moved, hence the fresh offer that comes with it.
  proto::PVPRankMatchFightResultS2C outcome;
  *outcome.mutable_self() = recordOf(player);
  *outcome.mutable_report() = report;
  *outcome.mutable_target() = offer(player);
  player.send(outcome);
  // An opponent who is offline finds the report in their own list at the next query.
  if (opponent.isOnline()) {
    proto::PVPRankMatchSyncS2C push;
    *push.mutable_self() = recordOf(opponent);
    *push.add_report() = report;
    opponent.send(push);
  }
}

Report Ladder::duel(Player& attacker, Player& defender, const proto::BattleFormation& lineUp,
                    proto::NormalBattleResult* record) {
  const uint64_t seed = game.dice().between(0, INT32_MAX);
  // The attacker fights with the line-up passed in, the defender with the one saved for defence.
  Fight fight = simulate({armyOf(attacker, lineUp), armyOf(defender, defenceOf(defender)), 0, seed});
  // Both places are read before anything is swapped, and a side without one joins here. The swap
  // below needs the old values of both.
  const int attackerPlace = placeOf(attacker);
  const int defenderPlace = placeOf(defender);

  // The two records are taken now, so the report shows both sides with the places and totals they
  // had before this fight.
  Report report;
  *report.mutable_attacker() = recordOf(attacker);
  *report.mutable_defender() = recordOf(defender);
  auto& content = *report.mutable_content();
  content.set_result(fight.isWon() ? kAttackerWon : kDefenderWon);
  content.set_attacker_rank(attackerPlace);
  content.set_defender_rank(defenderPlace);
  content.set_time(now());
  const int64_t review =
      game.feature<Reviews>().keepDuel(proto::PVP_RANK_MATCH, attacker, defender, fight.record);
  // One number serves as the id of both the report and the review kept for it.
  content.set_report_id(review);
  content.set_review_id(review);

  record::Ladder& own = ladderOf(attacker);
  record::Ladder& theirs = ladderOf(defender);
  own.set_total_count(own.total_count() + 1);
  theirs.set_total_count(theirs.total_count() + 1);
  if (fight.isWon()) {
    own.set_total_win(own.total_win() + 1);
    // Places change only when the winner stood lower. If place 8 beats place 3, they end up at 3
    // and 8, and no place is held twice. Beating someone further down counts as a win but moves
    // nobody.
    if (defenderPlace < attackerPlace) {
      attacker.deeds().set(cfg::LADDER_PLACE, defenderPlace);
      defender.deeds().set(cfg::LADDER_PLACE, attackerPlace);
      // A smaller number is a better place, so the best one so far is the minimum. The defender
      // only drops, so theirs stays.
      own.set_max_rank(std::min(own.max_rank(), defenderPlace));
    }
  } else {
    theirs.set_total_win(theirs.total_win() + 1);
  }
  keepReport(attacker, report);
  keepReport(defender, report);
  // Moved out last, because keepDuel above still needed it. A caller who has no use for the battle
  // record passes null.
  if (record) *record = std::move(fight.record);
  return report;
}

void Ladder::clearCooldown(Request& request, const proto::PVPRankMatchClearCDC2S&) {
  using Reply = proto::PVPRankMatchClearCDResultS2C;
  Player& player = request.player;
  Reply reply;
  // Tested before the payment, so nobody pays gold for a cooldown that is already over.
  if (cooldownLeft(player) <= 0) {
    reply.set_error(proto::RankMatchError::NOT_NEED_CLEAR);
  } else if (!player.treasury().spend(Reward::gold(rules().clear_cd_cost()))) {
    reply.set_error(proto::RankMatchError::NEED_MORE_MONEY);
  } else {
    // Zero is what cooldownLeft reads as no wait. The time of the last fight shown in the player's
    // record is cleared with it.
    ladderOf(player).set_last_time(0);
    reply.set_error(proto::RankMatchError::NO_ERROR_CODE);
    *reply.mutable_base() = recordOf(player);
  }
  request.reply(std::move(reply));
}

void Ladder::buyCount(Request& request, const proto::PVPRankMatchBuyCountC2S&) {
  using Reply = proto::PVPRankMatchBuyCountResultS2C;
  Player& player = request.player;
  Reply reply;
  if (!player.treasury().spend(Reward::gold(rules().buy_count_cost()))) {
    reply.set_error(proto::RankMatchError::NEED_MORE_MONEY);
  } else {
    record::Ladder& ladder = ladderOf(player);
    // Adds one try to the daily count until onNewDay takes it back. With a daily count of 5 and
    // two bought, the limit is 7.
    ladder.set_bought_count(ladder.bought_count() + 1);
    reply.set_error(proto::RankMatchError::NO_ERROR_CODE);
    *reply.mutable_base() = recordOf(player);
  }
  request.reply(std::move(reply));
}

// The day's tries come back; a player on the ladder's screen sees them at once.
void Ladder::onNewDay(Player& player) {
  record::Ladder& ladder = ladderOf(player);
  // With nothing used or bought there is nothing to give back, and the push is spared too.
  if (ladder.use_count() == 0 && ladder.bought_count() == 0) return;
  ladder.set_use_count(0);
  ladder.set_bought_count(0);
  // Building the record would put a player without a place on the ladder, so those are left out
  // before it. The cooldown is not touched by a new day.
  if (!player.isOnline() || standing(player) <= 0) return;
  proto::PVPRankMatchSyncS2C push;
  *push.mutable_self() = recordOf(player);
  player.send(push);
}

// A made-up player whom the ladder offers the player's place comes to take it, once in a while, for as long
// as the player has a place and a line-up to defend it with.
void Ladder::onTick(Player& player) {
  // An empty user marks a made-up player; they come as challengers but are not visited themselves.
  if (player.user().empty() || standing(player) <= 0 || defenceOf(player).cards().empty()) return;
  record::Ladder& ladder = ladderOf(player);
  // The first tick that gets this far only sets the clock, so the first challenge comes half an
  // hour later at the earliest.
  if (ladder.next_challenge_time() == 0) ladder.set_next_challenge_time(now() + kChallengeEvery);
  if (now() < ladder.next_challenge_time()) return;
  // Moved on before a challenger is sought. If none is found, the next attempt still waits the
  // full interval.
  ladder.set_next_challenge_time(now() + kChallengeEvery);

  const int own = placeOf(player);
  std::vector<Player*> challengers;
  for (const Player* each : game.players().madeUp()) {
    // Only those further down have something to win here, and they need a saved line-up because
    // they attack with it.
    if (standing(*each) <= own || defenceOf(*each).cards().empty()) continue;
    Player& other = *game.players().find(each->id());
    // Asks nearest and not offer, which would overwrite the challenger's stored offers and build
    // records that nobody reads.
    const std::vector<Player*> offered = nearest(other);
    if (std::ranges::find(offered, &player) != offered.end()) challengers.push_back(&other);
  }
  if (!challengers.empty()) challengeFrom(*game.dice().pick(challengers), player);
}

void Ladder::challengeFrom(Player& challenger, Player& player) {
  // The challenger attacks with their defence line-up. The battle record is not wanted, as no
  // reply is waiting for it.
  const Report report = duel(challenger, player, defenceOf(challenger), nullptr);
  // The duel has already moved the places and kept the reports, so for a player who is offline
  // only the push is left out.
  if (!player.isOnline()) return;
  proto::PVPRankMatchSyncS2C push;
  *push.mutable_self() = recordOf(player);
  *push.add_report() = report;
  player.send(push);
}

}  // namespace standin
