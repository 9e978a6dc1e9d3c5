/*
 * Runs the daily boss fights on two kinds of record: a window shared by all players, with the hit
 * points, bonus generals and hitters, and a standing of each player against each boss. The world
 * tick opens and closes windows and lets rivals strike; the request handlers read the same
 * windows. Both kinds are renewed when first asked for on a new day, so code reaches them through
 * windowOf and standingOf. Hit points go down through wound, which also keeps the ranking and
 * tells everyone.
 */
#include "standin/boss/Bosses.h"

#include <algorithm>

#include "config/battle.pb.h"
#include "config/boss.pb.h"
#include "config/card.pb.h"
#include "config/player.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/boss.pb.h"
#include "standin/battle/Cells.h"
#include "standin/battle/Formations.h"
#include "standin/battle/Muster.h"
#include "standin/battle/Simulator.h"
#include "standin/bosses.pb.h"
#include "standin/core/Lists.h"

namespace standin {
namespace {

using Check = proto::FightErrorBS2CS;
using Revive = proto::BossFightClearTimeResultS2C;

constexpr int kReviveCostType = 5;
// Where the boss stands, as its own side counts the cells.
constexpr int kBossCell = 9;
constexpr int kBossSide = 1;
constexpr int kBossBattle = 1;
// Every fight pays coins for the damage it dealt, whether or not the boss falls.
constexpr int64_t kDamagePerCoin = 10;
// How many generals fight better against each boss, and by how much, in 1/10000.
constexpr int kBonusCards = 3;
// Taken in the order of the draw: the first general drawn gets 12.5%, the third 50%. It needs at
// least kBonusCards entries.
constexpr int kBonusShares[] = {1250, 2000, 5000};
// A rival's blow, in 1/10000 of the boss's hit points.
constexpr int kRivalBlowLow = 40, kRivalBlowHigh = 160;

// The players whom the server plays, each with a negative id.
constexpr const char* kRivals[] = {"北地枪王", "江东小霸王", "常山赵子龙", "西凉锦马超", "江夏黄汉升"};

// Null for an unknown id, which the handlers answer as they do a closed boss.
const cfg::BossInitDataConfig* rowOf(int boss) { return AllConfig::bossinitdata().find(boss); }

// The monster that stands for the boss in a fight: the general whose name it bears.
const cfg::MonsterConfig* monsterOf(const cfg::BossInitDataConfig& boss) {
  // The link is by name alone, so renaming a unit or an event breaks it. The result is then null,
  // and both check and fight refuse.
  return AllConfig::monster().findIf([&boss](const cfg::MonsterConfig& monster) {
    const auto* unit = AllConfig::unit().find(monster.unit());
    return unit && unit->unit_name() == boss.event_name();
  });
}

// The price of the given use, counted from 1. The walk remembers the last price found and ends at
// the first use without a row, so later uses keep that price. With rows for uses 1-2 at 10 and 3-5
// at 20, the third costs 20 and so does the ninth. Without a row for the first use the price is 0.
int64_t reviveCost(int revive) {
  int64_t price = 0;
  for (int use = 1; use <= revive; ++use) {
    bool isPriced = false;
    for (const auto& row : AllConfig::cost()) {
      if (row.type() != kReviveCostType || use < row.min_count() || use > row.max_count()) continue;
      price = row.cost();
      isPriced = true;
    }
    if (!isPriced) break;
  }
  return price;
}

void fillStanding(proto::BossFightBase& base, const Bosses::Standing& standing) {
  base.set_cd(standing.cd());
  base.set_relive(standing.relive());
  base.set_damage(standing.damage());
}

// Highest damage first.
std::vector<const record::WorldBosses::Hitter*> ranking(const Bosses::Window& window) {
  // These point into the window, so the list must not outlive a change of its hitters. The stable
  // sort leaves equal damage in the order in which the hitters first struck.
  std::vector<const record::WorldBosses::Hitter*> hitters;
  for (const auto& hitter : window.hitter()) hitters.push_back(&hitter);
  std::ranges::stable_sort(hitters, std::greater{}, &record::WorldBosses::Hitter::damage);
  return hitters;
}

void fillRank(proto::BossRank& rank, const Bosses::Window& window) {
  for (const auto* hitter : ranking(window)) {
    auto& entry = *rank.add_rank();
    entry.set_name(hitter->name());
    entry.set_damage(hitter->damage());
    entry.set_id(hitter->player());
  }
}

// Serves for NO_ERROR_CODE too: check builds its positive answer on it.
Check refusal(Check::Error word) {
  Check reply;
  reply.set_error(word);
  reply.mutable_info()->set_fighttype(proto::PVE_BOSS);
  return reply;
}

}  // namespace

Bosses::Bosses(Game& game) : Feature(game) {
  handle(&Bosses::query);
  handle(&Bosses::check);
  handle(&Bosses::fight);
  handle(&Bosses::revive);
  handle(&Bosses::rank);
}

// Goes by the calendar alone: the first and last dates both count, and a killed boss is still open
// here. Callers test the hit points themselves.
bool Bosses::isOpen(const cfg::BossInitDataConfig& boss) const {
  const Clock& clock = game.clock();
  const int date = clock.date().toNumber();
  return boss.open_date() <= date && date <= boss.close_date() && clock.isTodayAmong(boss.week_date()) &&
         clock.isBetweenMinutes(boss.open_time(), boss.close_time());
}

// At least 1, even without a level row, because shareOf divides by it.
int64_t Bosses::totalHpOf(const cfg::BossInitDataConfig& boss) {
  const auto* level = AllConfig::battle().find(boss.level());
  return level ? std::max<int64_t>(1, level->boss_hp()) : 1;
}

// With 30 of 1,000,000 left the division gives 0, which is raised to 1, so that 0 stands for a
// dead boss alone.
int Bosses::shareOf(const cfg::BossInitDataConfig& boss, const Window& window) {
  if (window.hp() <= 0) return 0;
  return static_cast<int>(std::max<int64_t>(1, window.hp() * kWhole / totalHpOf(boss)));
}

Bosses::Window& Bosses::windowOf(const cfg::BossInitDataConfig& boss) {
  auto& windows = *game.shared<record::WorldBosses>().mutable_boss();
  auto& window = findOrAdd(windows, &Window::id, &Window::set_id, boss.id());
  // A boss killed today has its hit points set to 0, which still counts as having them. So it
  // stays dead until the day changes, while a record just added has none and is filled below.
  if (window.day() == game.clock().today() && window.has_hp()) return window;

  // This also drops yesterday's hitters, bonuses and open mark, so the next tick within hours
  // announces the boss anew.
  window.Clear();
  window.set_id(boss.id());
  window.set_day(game.clock().today());
  window.set_hp(totalHpOf(boss));
  window.set_next_rival_hit(now() + kRivalPause);
  std::vector<int> roots;
  for (const auto& unit : AllConfig::unit()) {
    // Takes one unit for each root, the one whose id is the root followed by 01: root 1203 comes
    // in through unit 120301.
    if (unit.id() % 100 == 1 && unit.unit_root() * 100 + 1 == unit.id()) roots.push_back(unit.unit_root());
  }
  // A drawn root leaves the list, so no general gets two bonuses. With fewer than three roots
  // there are fewer bonuses.
  for (int index = 0; index < kBonusCards && !roots.empty(); ++index) {
    const auto picked = roots.begin() + game.dice().between(0, std::ssize(roots) - 1);
    auto& bonus = *window.add_bonus();
    bonus.set_card(*picked);
    bonus.set_per(kBonusShares[index]);
    roots.erase(picked);
  }
  return window;
}

Bosses::Standing& Bosses::standingOf(Player& player, int boss) {
  auto& entries = *player.part<record::BossStanding>().mutable_entry();
  auto& standing = findOrAdd(entries, &Standing::boss, &Standing::set_boss, boss);
  // A new day forgets the damage, the cool-down and the number of revives, so revives start again
  // at the first price.
  if (standing.day() != game.clock().today()) {
    standing.Clear();
    standing.set_boss(boss);
    standing.set_day(game.clock().today());
  }
  return standing;
}

// Opens and closes the windows, telling everyone, and lets the rivals strike. A killed boss closes early.
void Bosses::onWorldTick() {
  for (const auto& boss : AllConfig::bossinitdata()) {
    // Looks without adding, so a boss outside its hours gets no record just from the tick.
    auto* known = findIn(*game.shared<record::WorldBosses>().mutable_boss(), &Window::id, boss.id());
    const bool isHeld = isOpen(boss);
    if (!isHeld && !(known && known->is_open())) continue;

    // A window that is closing is used as it stands. After midnight windowOf would wipe it, and
    // the open mark that calls for the closing message would be lost.
    Window& window = isHeld ? windowOf(boss) : *known;
    const bool isFought = isHeld && window.hp() > 0;
    // The stored mark makes the message go out once for each change, not on every tick.
    if (isFought != window.is_open()) {
      window.set_is_open(isFought);
      proto::BossFightStateS2C push;
      push.set_boss(boss.id());
      push.set_state(isFought ? push.BOSS_OPEN : push.BOSS_CLOSE);
      for (const auto& bonus : window.bonus()) {
        auto& card = *push.add_card();
        card.set_card(bonus.card());
        card.set_per(bonus.per());
      }
      game.broadcast(push);
    }
    if (isFought && now() >= window.next_rival_hit()) hitByRival(boss, window);
  }
}

void Bosses::hitByRival(const cfg::BossInitDataConfig& boss, Window& window) {
  // The pause starts anew even when no blow lands below.
  window.set_next_rival_hit(now() + kRivalPause);
  const int64_t total = totalHpOf(boss);
  // Of 1,000,000 hit points the rivals leave 50,000, and one blow takes 4,000 to 16,000. At 52,000
  // left, a blow is cut to 2,000.
  const int64_t floor = total * kRivalsLeave / kWhole;
  const int64_t blow = total * game.dice().between(kRivalBlowLow, kRivalBlowHigh) / kWhole;
  const int64_t damage = std::min(blow, window.hp() - floor);
  // Players may already have brought the boss down to the floor or below it.
  if (damage <= 0) return;
  const int64_t rival = game.dice().between(0, std::ssize(kRivals) - 1);
  // The ids run from -1 downwards; adding 1 keeps the first rival from getting 0.
  wound(boss, window, -(rival + 1), kRivals[rival], damage);
}

void Bosses::wound(const cfg::BossInitDataConfig& boss, Window& window, int64_t player,
                   const std::string& name, int64_t damage) {
  // The hit points stop at 0, but the hitter below is credited with the full damage, so callers
  // must cap it at what is left.
  window.set_hp(std::max<int64_t>(0, window.hp() - damage));
  // One entry for each hitter gathers all blows of the day, which is what the ranking sorts by.
  // The name is written again each time, so it follows a change.
  auto& hitter = findOrAdd(*window.mutable_hitter(), &record::WorldBosses::Hitter::player,
                           &record::WorldBosses::Hitter::set_player, player);
  hitter.set_name(name);
  hitter.set_damage(hitter.damage() + damage);

  proto::BossDamageNoticeS2C notice;
  notice.mutable_damage()->set_boss(boss.id());
  notice.mutable_damage()->set_damage(damage);
  // Worked out after the loss, so the notice carries what is left.
  notice.mutable_damage()->set_hp(shareOf(boss, window));
  game.broadcast(notice);
}

// Only the bosses that can be fought now: open, and still standing.
void Bosses::query(Request& request, const proto::BossQueryDataC2S&) {
  proto::BossQueryDataResultS2C reply;
  for (const auto& boss : AllConfig::bossinitdata()) {
    if (!isOpen(boss)) continue;
    const Window& window = windowOf(boss);
    if (window.hp() <= 0) continue;
    auto& open = *reply.add_list();
    open.set_boss(boss.id());
    open.set_hpper(shareOf(boss, window));
    for (const auto& bonus : window.bonus()) {
      auto& card = *open.add_card();
      card.set_card(bonus.card());
      card.set_per(bonus.per());
    }
    fillStanding(*open.mutable_self(), standingOf(request.player, boss.id()));
    fillRank(*open.mutable_rank(), window);
  }
  request.reply(reply);
}

// Every answer names its fight type, the refusals too, so that the boss's screen hears them.
void Bosses::check(Request& request, const proto::BossFightCheckC2S& message) {
  // Nothing is reserved or stored for a later fight, so fight repeats these tests. A missing
  // monster is told apart here as a system error.
  const auto* boss = rowOf(message.boss());
  if (!boss || !isOpen(*boss)) return request.reply(refusal(Check::STAGE_CLOSE));
  if (windowOf(*boss).hp() <= 0) return request.reply(refusal(Check::BOSS_IS_DEAD));
  if (standingOf(request.player, boss->id()).cd() > now())
    return request.reply(refusal(Check::IS_IN_CD_TIME));
  const auto* monster = monsterOf(*boss);
  if (!monster) return request.reply(refusal(Check::SYSTEM_ERROR));

  Check reply = refusal(Check::NO_ERROR_CODE);
  auto& target = *reply.mutable_info()->add_target();
  // The client counts the cells from its own wall, so the boss stands in the far half.
  target.set_pos(cells::mirror(kBossCell));
  target.set_leader(true);
  target.set_monster(monster->id());
  target.set_config(monster->unit());
  target.set_level(monster->level());
  request.reply(reply);
}

void Bosses::fight(Request& request, const proto::BossFightReqC2S& message) {
  Player& player = request.player;
  const auto* boss = rowOf(message.boss());
  if (!boss || !isOpen(*boss)) return request.reply(refusal(Check::STAGE_CLOSE));
  Window& window = windowOf(*boss);
  if (window.hp() <= 0) return request.reply(refusal(Check::BOSS_IS_DEAD));
  Standing& standing = standingOf(player, boss->id());
  if (standing.cd() > now()) return request.reply(refusal(Check::IS_IN_CD_TIME));
  const auto lineUp = Formations::from(message.cards());
  const auto* monster = monsterOf(*boss);
  // Without a monster there is nobody to fight, and that too is answered as an invalid formation.
  if (!monster || Formations::check(player, lineUp) != Formations::Reply::NO_ERROR_CODE)
    return request.reply(refusal(Check::INVALID_FORMATION));

  // The boss stands alone, with what is left of the hit points that everyone wears down. It has no wall:
  // only the boss can be hurt, and the fight is over only when it falls.
  Army defenders;
  defenders.hasWall = false;
  Warrior& warrior = defenders.warriors.emplace_back(warriorOf(monster->unit(), monster->level()));
  warrior.cell = kBossCell;
  warrior.isLeader = true;
  warrior.troop = Troop{monster->unit_type()};
  warrior.attack = monster->atk_fix();
  // The real hit points left go in, not the share, so each fight goes on where the others ended.
  warrior.hp = window.hp();
  // Kept because wound changes the window before the reply is complete.
  const int64_t hpBefore = window.hp();
  Fight fight = simulate(
      {armyOf(player, lineUp), defenders, 0, static_cast<uint64_t>(game.dice().between(0, INT32_MAX))});
  int64_t damage = 0;
  for (const auto& card : fight.record.cards()) {
    // Adds up what the cards outside the boss's group dealt.
    if (card.group() != kBossSide) damage += card.damage_out();
  }
  // A fight that hurt nobody still counts 1, and an excess is cut: 720 dealt to a boss with 500
  // left counts 500. The bounds cannot cross, since a boss without hit points was refused above.
  damage = std::clamp<int64_t>(damage, 1, hpBefore);

  auto& record = fight.record;
  record.set_battle_type(kBossBattle);
  record.set_boss_group(kBossSide);
  record.add_players()->set_group(0);
  auto& side = *record.add_players();
  side.set_group(kBossSide);
  side.set_boss_hp(hpBefore);
  side.set_boss_maxhp(totalHpOf(*boss));

  // Must come before the kill is tested and before the share is sent, as both read the lowered hit
  // points.
  wound(*boss, window, player.id(), player.name(), damage);
  const bool isKilled = window.hp() <= 0;
  standing.set_damage(standing.damage() + damage);
  // Whoever fells the boss gets no cool-down; others wait kCoolDown seconds.
  standing.set_cd(isKilled ? 0 : now() + kCoolDown);
  // 4,567 damage pays 456 coins, and anything below 20 pays 1.
  player.treasury().grant(Reward::coins(std::max<int64_t>(damage / kDamagePerCoin, 1)));
  player.deeds().add(cfg::FIGHT_BOSS);
  if (isKilled) player.deeds().add(cfg::KILL_BOSS);

  proto::FightResult reply;
  reply.set_result_lv(isKilled ? proto::FightResult::WIN_LEVEL_2 : proto::FightResult::LOSE_LEVEL_2);
  *reply.mutable_result() = std::move(record);
  request.reply(std::move(reply));

  proto::BossFightResultS2C result;
  result.mutable_damage()->set_boss(boss->id());
  result.mutable_damage()->set_damage(damage);
  result.mutable_damage()->set_hp(shareOf(*boss, window));
  fillStanding(*result.mutable_data(), standing);
  // Goes out after the reply and brings the player's new totals and cool-down, which the fight
  // result lacks.
  player.send(result);
}

void Bosses::revive(Request& request, const proto::BossFightClearTimeC2S& message) {
  Player& player = request.player;
  const auto* boss = rowOf(message.boss());
  if (!boss || !isOpen(*boss) || windowOf(*boss).hp() <= 0)
    return request.replyWith<Revive>(Revive::NOT_ENABLE);
  Standing& standing = standingOf(player, boss->id());
  // Tested before the payment, so that nobody pays for a cool-down that has run out.
  if (standing.cd() <= now()) return request.replyWith<Revive>(Revive::NOT_NEED_CLEAR);
  // The next revive sets the price: after two today, the third is paid for. The count goes up only
  // once the gold is spent, so a refusal changes nothing.
  if (!player.treasury().spend(Reward::gold(reviveCost(standing.relive() + 1))))
    return request.replyWith<Revive>(Revive::NEED_MORE_MONEY);
  standing.set_relive(standing.relive() + 1);
  standing.set_cd(0);
  Revive reply;
  reply.set_error(Revive::NO_ERROR_CODE);
  fillStanding(*reply.mutable_data(), standing);
  request.reply(std::move(reply));
}

void Bosses::rank(Request& request, const proto::BossQueryRankC2S& message) {
  proto::BossQueryRankResultS2C reply;
  // An unknown or closed boss gets an empty ranking, not an error.
  if (const auto* boss = rowOf(message.boss()); boss && isOpen(*boss))
    fillRank(*reply.mutable_rank(), windowOf(*boss));
  request.reply(reply);
}

}  // namespace standin
