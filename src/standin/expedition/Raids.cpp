/*
 * Runs raids between players: a player searches for a target or picks one from the rankings or his
 * enemies, has it checked, and then fights it. The check stores the target and its type, and the
 * fight reads them from there and tests them again. A player's own fight and the raids that
 * made-up players start on a tick both go through `raid`, which simulates the battle and settles
 * scores, streaks, protection, loot, reports and enemies for the two sides. Score data lives in
 * the PlayerPVPBaseInfo part and the bookkeeping around it in record::Raids; recordOf sets both up
 * and returns the copy that is sent.
 */
#include "standin/expedition/Raids.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "config/expedition.pb.h"
#include "standin/battle/Formations.h"
#include "standin/battle/Muster.h"
#include "standin/battle/Reviews.h"
#include "standin/battle/Simulator.h"
#include "standin/core/Lists.h"
#include "standin/raids.pb.h"
#include "standin/ranking/Rankings.h"

namespace standin {
namespace {

using Check = proto::FightErrorBS2CS;
using Common = proto::PVPDataSyncCommon;
using Base = proto::PlayerPVPBaseInfo;

constexpr int kNormal = 0;
constexpr int kRank = 1;
constexpr int kEnemy = 2;
constexpr int kAttackerWon = 2;
constexpr int kAttackerLost = 5;
constexpr int kReportsKept = 30;
constexpr size_t kListLength = 20;
constexpr int kWinScore = 12;
constexpr int kLossScore = 6;
// A defender who lost cannot be raided again for a while.
constexpr int64_t kProtection = 2 * base::kHour;
// How often a made-up player raids one who plays.
constexpr int64_t kRaidEvery = 20 * base::kMinute;
// The loot of a raid, by the defender's level.
constexpr int64_t kCoinBase = 1000;
// A defender of level 30 is worth 1000 + 200 * 30 = 7000 coins and 30 / 3 = 10 talent points.
constexpr int64_t kCoinPerLevel = 200;
constexpr int kTalentPerLevels = 3;
// The war drums' share in the attack, in percent.
constexpr int kBuffPercent = 120;
constexpr int kPercent = 100;
constexpr int kCoinKind = 4;
// The tiers of the day's score among the score awards.
constexpr int kDailyScoreType = 1;

const cfg::BattleInitDataConfig& costs() { return AllConfig::battleinitdata().at(1); }

int costOf(int type) {
  if (type == kRank) return costs().challenge();
  if (type == kEnemy) return costs().revenge_cost();
  return costs().battle_cost();
}

Base& raidsOf(Player& player) { return player.part<Base>(); }
record::Raids& keptOf(Player& player) { return player.part<record::Raids>(); }

// A score that no row covers counts as rank 1.
int rankOfScore(int score) {
  for (const auto& row : AllConfig::rank()) {
    if (row.min_point() <= score && score <= row.max_point()) return row.id();
  }
  return 1;
}

proto::BattleFormation defenceOf(const Player& player) {
  return Formations::defenceOf(player, proto::BATTLE_INDEX_PVP);
}

// The award of the day's score: the first tier that holds it.
const cfg::PvpScoreBonusConfig* tierOfDay(int dayScore) {
  return AllConfig::pvpscorebonus().findIf([dayScore](const cfg::PvpScoreBonusConfig& each) {
    return each.type() == kDailyScoreType && each.score_min() <= dayScore && dayScore <= each.score_max();
  });
}

bool isProtected(Player& player, int64_t now) { return raidsOf(player).protecttime() > now; }

int64_t coinLoot(const Player& defender) { return kCoinBase + kCoinPerLevel * defender.level(); }
int talentLoot(const Player& defender) { return defender.level() / kTalentPerLevels; }

// The bounty of the streak that a win ended, in coins.
int64_t bountyOf(int streak) {
  const auto* row = AllConfig::stopwinbonus().findIf([streak](const cfg::StopWinBonusConfig& each) {
    return each.min_win() <= streak && streak <= each.max_win();
  });
  if (!row) return 0;
  // The first number of a triple is the kind and the third the amount; the first coin entry is
  // taken and other kinds are passed over.
  for (const auto& triple : row->bonus()) {
    if (triple.array_size() == 3 && triple.array(0) == kCoinKind) return triple.array(2);
  }
  return 0;
}

void keepReport(Player& player, const proto::PVPReport& report) {
  keepLast(*keptOf(player).mutable_reports(), report, kReportsKept);
}

// The war drums of the next raid, which the raid uses up.
bool takeBuff(Player& player) {
  // Only the first matching entry is emptied, so one raid uses up one set of drums, whether it is
  // won or lost.
  auto& buffs = *player.state().mutable_append_buffer()->mutable_info();
  for (auto& info : buffs) {
    if (info.fight_type() == proto::PVP_NORMAL && !info.buff_id().empty()) {
      info.clear_buff_id();
      return true;
    }
  }
  return false;
}

}  // namespace

Raids::Raids(Game& game) : Feature(game) {
  handle(&Raids::query);
  handle(&Raids::search);
  handle(&Raids::check);
  handle(&Raids::fight);
  handle(&Raids::award);
  handle(&Raids::ranks);
}

// Sets up a player's raid data on first use and returns a copy for sending. Later calls change
// only the stored rank, which is worked out afresh from the score.
Base Raids::recordOf(Player& player) {
  Base& raids = raidsOf(player);
  // A made-up player starts with a score of its level; a real one with none.
  if (!raids.has_player()) {
    raids.set_player(player.id());
    // A made-up player of level 30 starts at 300. The test on has_player keeps this from running
    // again and wiping out later gains and losses.
    if (player.user().empty()) raids.set_source(player.level() * 10);
  }
  raids.set_rank(rankOfScore(raids.source()));
  // Where the first-reach awards begin.
  if (keptOf(player).best_rank() == 0) keptOf(player).set_best_rank(raids.rank());
  // Name, level and avatar are written only to the copy, so they are current each time. A change
  // to the score has to go through raidsOf, as one made to the returned record is lost.
  Base record = raids;
  record.set_player(player.id());
  record.set_name(player.name());
  record.set_exp(player.level());
  record.set_headid(player.common().avatar());
  return record;
}

// Leaves out the player himself, players without a name and players without a defence, since a
// raid needs an army to meet. The list walked is read-only, so each one is looked up again by id
// to get a pointer that can be changed.
std::vector<Player*> Raids::others(const Player& player) {
  std::vector<Player*> found;
  for (const Player* each : game.players().all()) {
    if (each->id() != player.id() && !each->name().empty() && !defenceOf(*each).cards().empty())
      found.push_back(game.players().find(each->id()));
  }
  return found;
}

void Raids::fillRanks(Player& player, proto::PVPQueryDataResultS2C& reply) {
  std::vector<Player*> everyone = others(player);
  // The player is added even without a defence, so he can appear in the lists. Standing last, he
  // comes after others with the same score in the stable sort.
  everyone.push_back(&player);
  std::vector<Base> records;
  for (Player* each : everyone) records.push_back(recordOf(*each));
  std::ranges::stable_sort(records, std::ranges::greater{}, &Base::source);
  const int own = recordOf(player).rank();
  for (const Base& record : records) {
    // The walk goes on after this list is full, because players of the same rank may still be
    // missing from the second one.
    if (reply.herorank_size() < static_cast<int>(kListLength)) *reply.add_herorank() = record;
    if (record.rank() == own && reply.popularityrank_size() < static_cast<int>(kListLength))
      *reply.add_popularityrank() = record;
  }
  // Equal streaks keep their order by score from the first sort.
  std::ranges::stable_sort(records, std::ranges::greater{}, &Base::keepwin);
  for (const Base& record : records) {
    if (record.keepwin() > 0 && reply.keepwinrank_size() < static_cast<int>(kListLength))
      *reply.add_keepwinrank() = record;
  }
}

void Raids::query(Request& request, const proto::PVPQueryDataC2S&) {
  Player& player = request.player;
  proto::PVPQueryDataResultS2C reply;
  auto& data = *reply.mutable_selfdata();
  *data.mutable_base() = recordOf(player);
  for (const int64_t id : keptOf(player).enemies()) {
    if (Player* enemy = game.players().find(id)) *data.add_enemys() = recordOf(*enemy);
  }
  *data.mutable_reports() = keptOf(player).reports();
  if (Player* target = game.players().find(keptOf(player).target()))
    *data.mutable_target() = targetOf(player, *target);
  const int64_t today = Clock::dayOf(now());
  // Gives the start of the next day whose number plus 3 divides by 7, never today: from day 10 it
  // is 10 + 7 - 6 = 11, and from day 11 it is 11 + 7 - 0 = 18.
  data.set_season(Clock::startOf(today + 7 - (today + 3) % 7));
  fillRanks(player, reply);
  request.reply(std::move(reply));
}

proto::PVPTarget Raids::targetOf(Player&, Player& target) {
  proto::PVPTarget found;
  *found.mutable_base() = recordOf(target);
  Rankings::describe(target, defenceOf(target), *found.mutable_cards());
  found.set_coin(coinLoot(target));
  found.set_minecoin(0);
  found.set_talent_point(talentLoot(target));
  return found;
}

void Raids::search(Request& request, const proto::PVPQueryTargetC2S&) {
  using Reply = proto::PVPQueryTargetResultS2C;
  Player& player = request.player;
  const Rewards price = {Reward::of(Reward::Kind::Token, costs().search_cost())};
  // The player must hold the price of the raid as well, so that he can still afford to fight the
  // target he finds; only the search is paid for here. With a search at 5 and a raid at 10, 14
  // tokens are too few.
  const Rewards needed = {Reward::of(Reward::Kind::Token, costs().search_cost() + costs().battle_cost())};
  Reply reply;
  std::vector<Player*> open = others(player);
  std::erase_if(open, [this](Player* other) { return isProtected(*other, now()); });
  if (!player.treasury().canAfford(needed) || !player.treasury().spend(price)) {
    reply.set_result(Reply::TR_NEED_MORE_TOKEN);
  } else if (open.empty()) {
    reply.set_result(Reply::UNKNOWN);
  } else {
    Player& target = *game.dice().pick(open);
    keptOf(player).set_target(target.id());
    reply.set_result(Reply::TR_NO_ERROR);
    *reply.mutable_target() = targetOf(player, target);
  }
  request.reply(std::move(reply));
}

// Used by check and again by fight, since tokens, protection and rankings may change in between.
// It spends nothing, and a player's own id is treated as not found.
Check::Error Raids::refusal(Player& player, int64_t target, int type) {
  Player* other = target == player.id() ? nullptr : game.players().find(target);
  if (!other) return Check::NOT_FOUND_PVP_TARGET;
  const record::Raids& kept = keptOf(player);
  if (type == kNormal && kept.target() != target) return Check::NOT_FOUND_PVP_TARGET;
  if (type == kEnemy && std::ranges::find(kept.enemies(), target) == kept.enemies().end())
    return Check::NOT_FOUND_PVP_TARGET;
  // The lists are built anew, so a target that has since dropped off all three is refused.
  if (type == kRank) {
    proto::PVPQueryDataResultS2C lists;
    fillRanks(player, lists);
    const auto has = [target](const auto& list) {
      return std::ranges::any_of(list, [target](const Base& b) { return b.player() == target; });
    };
    if (!has(lists.herorank()) && !has(lists.popularityrank()) && !has(lists.keepwinrank()))
      return Check::NOT_RANK_TARGET;
  }
  // An unknown type passes the tests above untouched and would be priced as a normal raid by
  // costOf, so it has to be stopped here.
  if (type < kNormal || type > kEnemy) return Check::NOT_FOUND_PVP_TARGET;
  if (!player.treasury().canAfford({Reward::of(Reward::Kind::Token, costOf(type))}))
    return Check::NEED_MORE_TOKEN;
  if (isProtected(*other, now())) return Check::PVP_TARGET_PROTECT;
  return Check::NO_ERROR_CODE;
}

void Raids::check(Request& request, const proto::PVPFightCheckC2S& message) {
  Player& player = request.player;
  Check reply;
  reply.set_error(refusal(player, message.target(), message.target_type()));
  reply.mutable_info()->set_fighttype(proto::PVP_NORMAL);
  if (reply.error() == Check::NO_ERROR_CODE) {
    // The fight takes its target and type from here and not from its own message.
    keptOf(player).set_checked(message.target());
    keptOf(player).set_checked_type(message.target_type());
    Player& opponent = *game.players().find(message.target());
    Rankings::describeFacing(opponent, defenceOf(opponent), *reply.mutable_info()->mutable_target());
  }
  request.reply(std::move(reply));
}

// Fights one raid and settles it for both sides. `stoppedStreak` must point to an int, as it is
// written in every case; `kept` may be null when the battle record is not wanted.
proto::PVPReport Raids::raid(Player& attacker, Player& defender, const proto::BattleFormation& lineUp,
                             proto::NormalBattleResult* kept, int* stoppedStreak) {
  Army army = armyOf(attacker, lineUp);
  if (takeBuff(attacker)) {
    // Multiplying comes first, as 120 / 100 alone would be 1 in whole numbers: an attack of 250
    // becomes 300.
    for (Warrior& warrior : army.warriors) warrior.attack = warrior.attack * kBuffPercent / kPercent;
  }
  const uint64_t seed = game.dice().between(0, INT32_MAX);
  Fight fight = simulate({std::move(army), armyOf(defender, defenceOf(defender)), 0, seed});
  const bool won = fight.isWon();
  // Both records have to exist before the scores move. Otherwise a made-up player met for the
  // first time would have the result overwritten by his starting score, and a rank reached in this
  // raid would pass for the one he started from and pay nothing.
  recordOf(attacker);
  recordOf(defender);
  Base& own = raidsOf(attacker);
  Base& their = raidsOf(defender);

  proto::PVPReport report;
  // No score falls below 0: an attacker holding 4 loses 4, not 6. A win gives the attacker 12 and
  // costs the defender at most 6, while a successful defence earns 6.
  const int attackChange = won ? kWinScore : -std::min(kLossScore, own.source());
  const int defendChange = won ? -std::min(kWinScore / 2, their.source()) : kLossScore;
  *stoppedStreak = won ? their.keepwin() : 0;
  own.set_source(own.source() + attackChange);
  own.set_attacksource(own.attacksource() + std::max(attackChange, 0));
  // Only gains count for the day, so two wins and a loss make 24.
  own.set_dayscore(own.dayscore() + std::max(attackChange, 0));
  own.set_maxsource(std::max(own.maxsource(), own.source()));
  own.set_keepwin(won ? own.keepwin() + 1 : 0);
  own.set_maxkeepwin(std::max(own.maxkeepwin(), own.keepwin()));
  // Attacking gives up the attacker's own protection.
  own.set_protecttime(0);
  their.set_source(their.source() + defendChange);
  their.set_defendsource(their.defendsource() + std::max(defendChange, 0));
  if (won) {
    // Cleared only after `stoppedStreak` has taken the old value, from which the bounty is worked
    // out.
    their.set_keepwin(0);
    their.set_protecttime(now() + kProtection);
  }
  payFirstReach(attacker);
  payFirstReach(defender);

  auto& outcome = *report.mutable_result();
  outcome.set_result(won ? kAttackerWon : kAttackerLost);
  // The changes travel as sizes; the result says which way they went.
  outcome.set_source_attack(std::abs(attackChange));
  outcome.set_source_defend(std::abs(defendChange));
  if (won) {
    outcome.set_coin(coinLoot(defender));
    outcome.set_talent_point(talentLoot(defender));
    // The loser pays what he has of the loot.
    const int64_t taken = std::min(coinLoot(defender), defender.common().coin());
    if (taken > 0) std::ignore = defender.treasury().spend(Reward::coins(taken));
    attacker.treasury().grant({Reward::coins(coinLoot(defender) + bountyOf(*stoppedStreak)),
                               Reward::of(Reward::Kind::TalentPoint, talentLoot(defender))});
  }
  const int64_t review =
      game.feature<Reviews>().keepDuel(proto::PVP_NORMAL, attacker, defender, fight.record);
  report.set_report_id(review);
  report.set_review_id(review);
  report.set_fighttime(now());
  *report.mutable_attacker() = recordOf(attacker);
  *report.mutable_defender() = recordOf(defender);
  keepReport(attacker, report);
  keepReport(defender, report);

  // A winner is the loser's enemy until paid back.
  auto& enemies = *keptOf(defender).mutable_enemies();
  if (won && std::ranges::find(enemies, attacker.id()) == enemies.end()) enemies.Add(attacker.id());
  // Moved out last, since keepDuel above still needs the record.
  if (kept) *kept = std::move(fight.record);
  return report;
}

// Each rank reached for the first time pays its award once. The rank a player starts from pays nothing.
void Raids::payFirstReach(Player& player) {
  const int rank = recordOf(player).rank();
  record::Raids& kept = keptOf(player);
  // From a best rank of 2, a rise to 4 pays for 3 and 4. Falling back and climbing again pays
  // nothing, as the best rank never goes down.
  for (int reached = kept.best_rank() + 1; reached <= rank; ++reached) {
    if (const auto* row = AllConfig::rank().find(reached))
      player.treasury().grant(rewardsOfDrops(row->first_get_bonus(), player.level()));
  }
  kept.set_best_rank(std::max(kept.best_rank(), rank));
}

void Raids::fight(Request& request, const proto::PVPFightReqC2S& message) {
  Player& player = request.player;
  record::Raids& kept = keptOf(player);
  const int64_t target = kept.checked();
  const int type = kept.checked_type();
  const auto lineUp = Formations::from(message.cards());
  Check::Error word = refusal(player, target, type);
  if (word == Check::NO_ERROR_CODE && Formations::check(player, lineUp) != Formations::Reply::NO_ERROR_CODE)
    word = Check::INVALID_FORMATION;
  // Paying is the last test in the chain, so a fight refused for another reason costs no tokens.
  if (word == Check::NO_ERROR_CODE && !player.treasury().spend(Reward::of(Reward::Kind::Token, costOf(type))))
    word = Check::NEED_MORE_TOKEN;
  if (word != Check::NO_ERROR_CODE) {
    Check reply;
    reply.set_error(word);
    reply.mutable_info()->set_fighttype(proto::PVP_NORMAL);
    return request.reply(std::move(reply));
  }
  // Cleared only once the tokens are paid, so a fight refused over its formation, for example, can
  // be tried again without a new check, while a paid one uses the check up.
  kept.clear_checked();
  if (type == kNormal) kept.clear_target();

  Player& opponent = *game.players().find(target);
  const bool wasEnemy = std::ranges::find(kept.enemies(), target) != kept.enemies().end();
  proto::NormalBattleResult record;
  int stopped = 0;
  const proto::PVPReport report = raid(player, opponent, lineUp, &record, &stopped);
  const bool won = report.result().result() == kAttackerWon;
  player.deeds().add(cfg::FIGHT_RAID);
  if (won) player.deeds().add(cfg::WIN_RAID);

  proto::FightResult result;
  result.set_result_lv(won ? proto::FightResult::WIN_LEVEL_2 : proto::FightResult::LOSE_LEVEL_2);
  *result.mutable_result() = std::move(record);
  request.reply(std::move(result));

  proto::PVPFightResultS2C outcome;
  auto& common = *outcome.mutable_common();
  *common.mutable_base() = recordOf(player);
  auto& added = *common.add_reports();
  added.set_op(Common::OP_ADD);
  *added.mutable_report() = report;
  // Paying back a raider settles the score with him.
  if (won && type == kEnemy && wasEnemy) {
    // Only a won revenge takes the enemy off the list; a normal raid won against the same player
    // leaves him there.
    auto& enemies = *kept.mutable_enemies();
    const auto found = std::ranges::find(enemies, target);
    if (found != enemies.end()) enemies.erase(found);
    auto& removed = *common.add_enemys();
    removed.set_op(Common::OP_REMOVE);
    *removed.mutable_base() = recordOf(opponent);
  }
  outcome.set_stopkeepwin(stopped);
  player.send(outcome);

  // An opponent who is offline gets no message, but raid has already stored the report with him.
  if (opponent.isOnline()) {
    proto::PVPCalculateResultS2C push;
    push.set_id(report.report_id());
    auto& theirs = *push.mutable_common();
    *theirs.mutable_base() = recordOf(opponent);
    auto& report2 = *theirs.add_reports();
    report2.set_op(Common::OP_ADD);
    *report2.mutable_report() = report;
    if (won) {
      auto& enemy = *theirs.add_enemys();
      enemy.set_op(Common::OP_ADD);
      *enemy.mutable_base() = recordOf(player);
    }
    opponent.send(push);
  }
}

void Raids::award(Request& request, const proto::PVPAwardC2S&) {
  using Reply = proto::PVPAwardResultS2C;
  Player& player = request.player;
  const Base record = recordOf(player);
  Reply reply;
  // An award time of 0 means never claimed. Claims are compared by day, so one made late yesterday
  // does not block today's.
  const bool claimedToday =
      record.award_time() > 0 && Clock::dayOf(record.award_time()) >= Clock::dayOf(now());
  if (record.source() <= 0 || claimedToday) {
    reply.set_error(Reply::NO_AWARD);
    return request.reply(std::move(reply));
  }
  // The day's score so far decides the award; below the first tier there is none.
  const auto* tier = tierOfDay(record.dayscore());
  if (!tier) {
    reply.set_error(Reply::NO_AWARD);
    return request.reply(std::move(reply));
  }
  player.treasury().grant(rewardsOfDrops(tier->drops(), player.level()));
  raidsOf(player).set_award_time(now());
  reply.set_error(Reply::NO_ERROR_CODE);
  *reply.mutable_common()->mutable_base() = recordOf(player);
  request.reply(std::move(reply));
}

void Raids::ranks(Request& request, const proto::PVPQueryRankC2S&) {
  proto::PVPQueryDataResultS2C lists;
  fillRanks(request.player, lists);
  proto::PVPQueryRankResultS2C reply;
  *reply.mutable_keepwinrank() = lists.keepwinrank();
  *reply.mutable_rank() = lists.herorank();
  request.reply(std::move(reply));
}

// Now and then one of the made-up players raids a player who is online, has been to the expedition and has a
// defence.
void Raids::onTick(Player& player) {
  // Only a player who has come to the expedition is raided.
  if (!player.isOnline() || player.user().empty() || !raidsOf(player).has_player()) return;
  if (defenceOf(player).cards().empty()) return;
  record::Raids& kept = keptOf(player);
  // The first tick only starts the clock, so the first raid comes no sooner than twenty minutes
  // later.
  if (kept.next_raid_time() == 0) kept.set_next_raid_time(now() + kRaidEvery);
  // While protection lasts, the due time is left as it is, so an overdue raid can follow as soon
  // as it ends rather than a full interval later.
  if (now() < kept.next_raid_time() || isProtected(player, now())) return;
  kept.set_next_raid_time(now() + kRaidEvery);
  std::vector<Player*> raiders = others(player);
  std::erase_if(raiders, [](Player* other) { return !other->user().empty(); });
  if (raiders.empty()) return;
  raidFrom(*game.dice().pick(raiders), player);
}

// The raider attacks with his own defence formation. The battle record is not asked for, as there
// is no request to answer with it.
void Raids::raidFrom(Player& raider, Player& player) {
  int stopped = 0;
  const proto::PVPReport report = raid(raider, player, defenceOf(raider), nullptr, &stopped);
  if (!player.isOnline()) return;
  proto::PVPCalculateResultS2C push;
  push.set_id(report.report_id());
  auto& common = *push.mutable_common();
  *common.mutable_base() = recordOf(player);
  auto& added = *common.add_reports();
  added.set_op(Common::OP_ADD);
  *added.mutable_report() = report;
  if (report.result().result() == kAttackerWon) {
    auto& enemy = *common.add_enemys();
    enemy.set_op(Common::OP_ADD);
    *enemy.mutable_base() = recordOf(raider);
  }
  player.send(push);
}

// Only the score of the day starts over; the total score, the streaks and the time of the last
// claim stay.
void Raids::onNewDay(Player& player) { raidsOf(player).set_dayscore(0); }

}  // namespace standin
