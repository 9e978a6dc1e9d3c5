/*
 * Runs the climb: the floor to fight next comes from the player's state, a fight starts from the
 * wounds that earlier tries left, and a win moves the climb one floor up. Cards keep their share
 * of hit points with the card, while the shares of the wall and the monsters lie in the daily
 * record, beside the ids of friends whose cards have fought. A friend's card is chosen first and
 * looked up again when the fight begins. A won floor leaves a pass entry, from which its bonus is
 * claimed later.
 */
#include "standin/tower/Tower.h"

#include <algorithm>

#include "base/Date.h"
#include "config/battle.pb.h"
#include "config/campaign.pb.h"
#include "config/card.pb.h"
#include "config/tower.pb.h"
#include "config/vip.pb.h"
#include "protocol/home.pb.h"
#include "standin/battle/Formations.h"
#include "standin/battle/Muster.h"
#include "standin/battle/Simulator.h"
#include "standin/campaign/StageFights.h"
#include "standin/core/Lists.h"
#include "standin/core/Tables.h"
#include "standin/friends.pb.h"
#include "standin/player/CardLevels.h"
#include "standin/tower.pb.h"

namespace standin {
namespace {

using Check = proto::FightErrorBS2CS;
using Word = proto::BableState;
using Award = proto::PlayerAwardRecord::Award;

constexpr int64_t kWhole = 10000;  // Shares of hit points are in 1/10000.
constexpr int kReviveItem = 22401013;
// A friend's lent card fights under its owner's id plus this.
constexpr int kHelpCardIdBase = 10000;
// How often one of the made-up friends borrows the player's lent card.
constexpr int64_t kBorrowEvery = 30 * base::kMinute;

const cfg::bable_initConfig& rules() { return AllConfig::bable_init().at(1); }

// Counts from 1 and names the floor to climb next, not the last one won. After the top floor is
// won it is floorCount() + 1.
int floorOf(const Player& player) { return player.state().bable_info().bable_id(); }
// Counts the rows of the table, so the floors' keys must run from 1 without gaps.
int floorCount() { return static_cast<int>(std::ranges::distance(AllConfig::bable())); }

// What is left, in 1/10000 of the whole; something standing keeps at least one part.
int shareOf(int64_t left, int64_t whole) {
  if (whole <= 0 || left <= 0) return 0;
  // Without the lower bound a survivor could be stored as fallen: 1 of 50000 hit points gives
  // 10000 / 50000 = 0, which is raised to 1.
  return static_cast<int>(std::clamp<int64_t>(left * kWhole / whole, 1, kWhole));
}

// Rounds down, so hit points may come back a little lower than they were: 1234 of 50000 are kept
// as 246 and return as 1230.
int64_t partOf(int64_t whole, int share) { return whole * share / kWhole; }

proto::CardHp* towerHpOf(proto::Card& card) {
  return findIn(*card.mutable_card_hp_per(), &proto::CardHp::hp_type, proto::CardHp::BableType);
}

// A card without a tower entry is unhurt, which is why relive() heals by erasing entries.
int shareOfCard(proto::Card& card) {
  const proto::CardHp* hp = towerHpOf(card);
  return hp ? hp->card_hp_per() : static_cast<int>(kWhole);
}

// The level must lie above the configured one: if that is 20, a card of level 20 is refused. The
// fight and the lending to friends both ask this.
bool mayClimb(const proto::Card& card) {
  const auto& unit = AllConfig::unit().at(card.config_id());
  return levelOf(card) > rules().card_level() && card.state() == proto::Card::MINE_NONE &&
         unit.is_exp_card() <= 0;
}

proto::BableHpInfo& woundsOf(Player& player) { return *player.daily().mutable_bable_info(); }

// A monster keeps its wounds by its unit; one that no entry names is whole.
std::optional<int> monsterShare(const proto::BableHpInfo& wounds, int unit) {
  if (wounds.target_card_info().empty()) return std::nullopt;
  const auto* entry = findIn(wounds.target_card_info(), &proto::BableHpInfo::TargetCard::card_id, unit);
  // No share and a share of 0 differ: the first leaves `hpLeft` unset, for full strength, the
  // second keeps the monster out of the fight.
  return entry ? std::optional(entry->card_hp_per()) : std::nullopt;
}

// The entry is added by fight() when the floor is won and is null before that. Its `data` is 0
// while the bonus waits and 1 once it is claimed.
Award* passOf(Player& player, int floor) {
  return findIn(*player.state().mutable_award_record()->mutable_bable(), &Award::id, floor);
}

// The stage of the floor that the player climbs to next; none above the top.
const cfg::StageConfig* stageOfFloor(const Player& player) {
  const int floor = floorOf(player);
  if (floor < 1 || floor > floorCount()) return nullptr;
  return &AllConfig::stage().at(AllConfig::bable().at(floor).stage_id());
}

// An accepted check names the floor's defenders and its ground.
Check answer(Check::Error word, const cfg::StageConfig* stage) {
  Check reply;
  reply.set_error(word);
  reply.mutable_info()->set_fighttype(proto::PVE_BABLE);
  if (word == Check::NO_ERROR_CODE && stage) describeDefenders(*stage, *reply.mutable_info());
  return reply;
}

// Only the next floor may be fought.
Check::Error refusal(const cfg::StageConfig* floor, int stage) {
  // The client names a stage id, not a floor number. With no floor left to climb, every stage is
  // closed.
  return floor && floor->id() == stage ? Check::NO_ERROR_CODE : Check::STAGE_CLOSE;
}

}  // namespace

Tower::Tower(Game& game) : Feature(game) {
  handle(&Tower::check);
  handle(&Tower::fight);
  handle(&Tower::reset);
  handle(&Tower::relive);
  handle(&Tower::dailyAward);
  handle(&Tower::setHelpCard);
  handle(&Tower::assistAward);
  handle(&Tower::chooseFriendCard);
}

// The friend's card chosen today, unless it has fought already and while the friend still lends it.
std::optional<Warrior> Tower::friendWarrior(Player& player, int cardId) {
  // A line-up that names card 10042 means the card lent by friend 42.
  const int64_t friendId = cardId - kHelpCardIdBase;
  // The choice stays in the daily record after the fight, so it takes the second test to stop the
  // card from fighting twice.
  if (player.daily().friend_card_info().friend_id() != friendId ||
      contains(woundsOf(player).friend_help_info(), friendId))
    return std::nullopt;
  Player* lender = game.players().find(friendId);
  // Takes what the lender offers now, not the copy stored with the choice, so a card changed or
  // withdrawn in between counts here.
  const auto help = lender ? lender->relationRecord().help_info() : proto::BableHelpCard();
  if (help.card_config_id() <= 0) return std::nullopt;
  return warriorOf(help.card_config_id(), help.card_level());
}

void Tower::chooseFriendCard(Request& request, const proto::BableChoiceFriendCardC2S& message) {
  using Reply = proto::BableChoiceFriendCardResultS2C;
  Player& player = request.player;
  Player* lender = game.players().find(message.friend_id());
  const bool isFriend = contains(player.part<record::Friends>().friend_id(), message.friend_id());
  if (!lender || !isFriend || lender->relationRecord().help_info().card_config_id() <= 0)
    return request.replyWith<Reply>(Word::FriendCardUnavailable);
  // A friend's card helps once a day.
  if (contains(woundsOf(player).friend_help_info(), message.friend_id()))
    return request.replyWith<Reply>(Word::FriendCardUnavailable);
  // A later choice replaces this one. Choosing does not use up the friend's help; only fight()
  // does, when it records the friend's id.
  auto& chosen = *player.daily().mutable_friend_card_info();
  chosen.set_friend_id(message.friend_id());
  *chosen.mutable_help_info() = lender->relationRecord().help_info();
  request.replyWith<Reply>(Word::Success);
}

// Changes no state, and fight() does not build on it but finds the floor anew.
void Tower::check(Request& request, const proto::BableFightReqCheckC2S& message) {
  const cfg::StageConfig* floor = stageOfFloor(request.player);
  request.reply(answer(refusal(floor, message.map().map()), floor));
}

// Trims the line-up, lays the stored shares over both armies, lets them fight and writes the new
// shares back. The own cards are matched by index throughout: place i of `lineUp` is warrior i of
// `attackers`.
void Tower::fight(Request& request, const proto::BableFightReqCS2BS& message) {
  Player& player = request.player;
  const int floor = floorOf(player);
  const cfg::StageConfig* floorStage = stageOfFloor(player);
  if (!floorStage) return request.reply(answer(Check::STAGE_CLOSE, nullptr));

  // Only the own cards that still stand and may climb fight, and one friend's lent card.
  proto::BattleFormation lineUp = Formations::from(message.cards());
  std::optional<Warrior> borrowed;
  int64_t borrowedId = 0;
  for (const auto& place : lineUp.cards()) {
    if (place.card() <= kHelpCardIdBase || borrowed) continue;
    if ((borrowed = friendWarrior(player, place.card()))) {
      // The erase below drops each place whose id is not in the player's inventory, so the cell
      // and the leader mark are taken over now.
      borrowed->cell = place.pos();
      borrowed->isLeader = place.leader() > 0;
      borrowedId = place.card() - kHelpCardIdBase;
    }
  }
  auto& places = *lineUp.mutable_cards();
  // Comes before the formation check, which thus judges only the cards that will fight. It also
  // ensures that findCard() finds each remaining place, as the code below uses its result without
  // a test.
  places.erase(std::remove_if(places.begin(), places.end(),
                              [&](const proto::FormationCard& place) {
                                proto::Card* card = player.inventory().findCard(place.card());
                                return !card || !mayClimb(*card) || shareOfCard(*card) <= 0;
                              }),
               places.end());
  // A friend's card cannot fight alone, as it no longer counts in `lineUp`. Nothing has been
  // written up to here, so a refused line-up does not use up the friend's help.
  if (lineUp.cards().empty() || Formations::check(player, lineUp) != Formations::Reply::NO_ERROR_CODE)
    return request.reply(answer(Check::INVALID_FORMATION, nullptr));

  Army attackers = armyOf(player, lineUp);
  for (int i = 0; i < std::ssize(attackers.warriors); ++i) {
    Warrior& warrior = attackers.warriors[i];
    warrior.hpLeft = partOf(warrior.hp, shareOfCard(*player.inventory().findCard(lineUp.cards(i).card())));
  }
  // The lender is told of the help, which counts towards the assist bonus.
  if (borrowed) {
    // Must go in after the own cards, or their indices would shift. The loop that stores wounds
    // ends before it, so the borrowed card's wounds are not kept.
    attackers.warriors.push_back(*borrowed);
    countAssist(*game.players().find(borrowedId));
    // Recorded before the outcome is known: a lost fight uses up the friend's help as well.
    woundsOf(player).add_friend_help_info(borrowedId);
  }
  const auto& stage = *floorStage;
  const proto::BableHpInfo& wounds = woundsOf(player);
  Army defenders = garrisonOf(stage);
  std::vector<int> units;
  for (Warrior& warrior : defenders.warriors) {
    units.push_back(warrior.unit);
    if (const auto share = monsterShare(wounds, warrior.unit)) warrior.hpLeft = partOf(warrior.hp, *share);
  }
  // Without monster entries the floor is untouched and the wall share is a cleared field that
  // reads 0. Taking it then would start the floor with a fallen wall.
  if (!wounds.target_card_info().empty())
    defenders.wallHpLeft = partOf(defenders.wallHp, wounds.target_wall_hp_per());
  // The fallen stay out.
  std::vector<int64_t> fullHp;
  // Leads from a place in `fielded` back to one in `defenders`: if the second of three monsters
  // has fallen, this holds 0 and 2, and `fielded` has two warriors.
  std::vector<int> standing;
  for (int i = 0; i < std::ssize(defenders.warriors); ++i) {
    // An unset `hpLeft` means unhurt and so counts as standing.
    if (defenders.warriors[i].hpLeft.value_or(1) > 0) standing.push_back(i);
  }
  Army fielded{{}, defenders.wallLevel, defenders.wallHp, defenders.wallHpLeft};
  for (const int i : standing) fielded.warriors.push_back(defenders.warriors[i]);

  Fight fight = fightOnStage(game, attackers, std::move(fielded), stage);

  for (int i = 0; i < lineUp.cards_size(); ++i) {
    proto::Card& card = *player.inventory().findCard(lineUp.cards(i).card());
    // Measured against full hit points, not those the card came in with: 1000 left of 8000 is
    // 1250, even if it began at 2000. This is stored after a win and a loss alike.
    const int share = shareOf(fight.attackersLeft.hp[i], attackers.warriors[i].hp);
    proto::CardHp* hp = towerHpOf(card);
    if (!hp) hp = card.add_card_hp_per(), hp->set_hp_type(proto::CardHp::BableType);
    hp->set_card_hp_per(share);
  }
  proto::BableHpInfo& left = woundsOf(player);
  if (fight.isWon()) {
    // The next floor starts with a whole garrison, since old entries would be applied to its
    // monsters of the same unit.
    left.clear_target_card_info();
    left.clear_target_wall_hp_per();
    player.state().mutable_bable_info()->set_bable_id(floor + 1);
    // A reset sends the climb back to the first floor; the best floor stays.
    if (floor > player.deeds().progress(cfg::BEST_TOWER_FLOOR))
      player.deeds().set(cfg::BEST_TOWER_FLOOR, floor);
    // An entry that exists is left alone, so a claimed bonus does not open again.
    if (!passOf(player, floor)) {
      Award& pass = *player.state().mutable_award_record()->add_bable();
      pass.set_id(floor);
      pass.set_type(proto::BABLE_AWARD);
      pass.set_data(0);
    }
  } else {
    left.set_target_wall_hp_per(shareOf(fight.defendersLeft.wallHp, defenders.wallHp));
    left.clear_target_card_info();
    // Goes through the whole garrison, not just those fielded. The fallen need an entry of 0,
    // because a monster without one would be whole in the next try.
    for (int i = 0; i < std::ssize(defenders.warriors); ++i) {
      const auto fielded = std::ranges::find(standing, i);
      // With `standing` at 0 and 2, monster 1 gets 0 and monster 2 reads `hp[1]`.
      const int64_t hpLeft =
          fielded == standing.end() ? 0 : fight.defendersLeft.hp[fielded - standing.begin()];
      auto& entry = *left.add_target_card_info();
      entry.set_card_id(units[i]);
      entry.set_card_hp_per(shareOf(hpLeft, defenders.warriors[i].hp));
    }
  }
  // Set after a loss too: the daily bonus asks for a fight, not for a win.
  player.today().set_bable_daily_fight(1);

  request.reply(
      resultOf(fight, fight.isWon() ? proto::FightResult::WIN_LEVEL_2 : proto::FightResult::LOSE_LEVEL_2));
}

void Tower::reset(Request& request, const proto::ReqBableResetC2S&) {
  using Reply = proto::ReqBableResetResultS2C;
  Player& player = request.player;
  if (player.today().bable_reset_times() >= vipRow(player.vipLevel()).vip_bable_reset())
    return request.replyWith<Reply>(Word::ResetTimesLimit);
  // A climb past the top floor is refused before a reset is counted.
  if (floorOf(player) > floorCount()) return request.replyWith<Reply>(Word::ConfigError);
  player.today().set_bable_reset_times(player.today().bable_reset_times() + 1);
  player.state().mutable_bable_info()->set_bable_id(1);
  // Lets the floors' bonuses be earned again, and gives up those not yet claimed. The cards'
  // wounds and the record of friends who have helped stay as they are.
  player.state().mutable_award_record()->clear_bable();
  woundsOf(player).clear_target_card_info();
  woundsOf(player).clear_target_wall_hp_per();
  request.replyWith<Reply>(Word::Success);
}

void Tower::relive(Request& request, const proto::ReqBableReliveC2S&) {
  using Reply = proto::ReqBableReliveResultS2C;
  Player& player = request.player;
  auto& cards = *player.state().mutable_card()->mutable_card();
  // Asked before paying, so that nothing is spent when no card is hurt. An entry with the full
  // share does not count as a wound.
  const bool isWounded =
      std::ranges::any_of(cards, [](proto::Card& card) { return shareOfCard(card) < kWhole; });
  if (!isWounded) return request.replyWith<Reply>(Word::ConfigError);
  // The item goes first; gold is tried only if the item could not be spent.
  const bool isPaid = player.treasury().spend(Reward::item(kReviveItem)) ||
                      player.treasury().spend(Reward::gold(rules().cost()));
  if (!isPaid) return request.replyWith<Reply>(Word::NoItemAndNoMoney);
  for (proto::Card& card : cards)
    eraseFrom(*card.mutable_card_hp_per(), &proto::CardHp::hp_type, proto::CardHp::BableType);
  request.replyWith<Reply>(Word::Success);
}

void Tower::dailyAward(Request& request, const proto::ReqBableDailyAwardC2S&) {
  using Reply = proto::ReqBableDailyAwardResultS2C;
  Player& player = request.player;
  if (player.today().bable_daily_fight() <= 0) return request.replyWith<Reply>(Word::DonotFightBable);
  if (player.today().bable_daily_award_get() > 0) return request.replyWith<Reply>(Word::AlreadyGetAward);
  player.today().set_bable_daily_award_get(1);
  player.treasury().grant(rewardsOfDrops(rules().daily_award_bonus(), player.level()));
  request.replyWith<Reply>(Word::Success);
}

void Tower::setHelpCard(Request& request, const proto::BableSetHelpFriendCardC2S& message) {
  using Reply = proto::BableSetHelpFriendCardResultS2C;
  Player& player = request.player;
  proto::Card* card = player.inventory().findCard(message.card_id());
  if (!card || !mayClimb(*card)) return request.replyWith<Reply>(Word::CardNotFixCondition);
  if (player.state().bable_info().helper_card_id() == card->id())
    return request.replyWith<Reply>(Word::SameCard);
  player.state().mutable_bable_info()->set_helper_card_id(card->id());
  // The friends' first borrowing is half an hour after the card is first lent.
  record::Lending& lending = player.part<record::Lending>();
  // Zero means that no time was ever set. Lending another card later does not put off a borrowing
  // already due.
  if (lending.next_borrow_time() == 0) lending.set_next_borrow_time(now() + kBorrowEvery);
  request.replyWith<Reply>(Word::Success);
}

void Tower::assistAward(Request& request, const proto::BableGetHelpFriendAwardC2S&) {
  using Reply = proto::BableGetHelpFriendAwardResultS2C;
  Player& player = request.player;
  const int assists = player.state().bable_info().help_friend_count();
  if (assists < rules().friend_count()) return request.replyWith<Reply>(Word::HelpCountNoFix);
  player.state().mutable_bable_info()->set_help_friend_count(0);
  // Pays for all assists gathered, not just the number required: with 5 required and 10 points
  // each, 7 assists give 70 and the count starts again at 0.
  player.treasury().grant(Reward::of(Reward::Kind::TowerPoint, int64_t{rules().friend_award()} * assists));
  request.replyWith<Reply>(Word::Success);
}

void Tower::claimFloor(Request& request, int floor) {
  using Reply = proto::QueryAwardResultS2C;
  Player& player = request.player;
  Award* pass = passOf(player, floor);
  const auto* row = AllConfig::bable().find(floor);
  if (!pass || !row) return request.replyWith<Reply>(Reply::NO_AWARD);
  if (pass->data() > 0) return request.replyWith<Reply>(Reply::HAS_GET_AWARD);
  // A chest whose drops hold nothing for the player's level stays shut, to be opened when they do.
  const Rewards bonus = rewardsOfDrops(row->bonus(), player.level());
  if (bonus.empty()) return request.replyWith<Reply>(Reply::NO_AWARD);
  pass->set_data(1);
  player.treasury().grant(bonus);
  request.replyWith<Reply>(Reply::NO_ERROR_CODE);
}

void Tower::countAssist(Player& lender) {
  auto& lent = *lender.state().mutable_bable_info();
  lent.set_help_friend_count(lent.help_friend_count() + 1);
  // The assist is already counted, so a lender who is offline misses only the push.
  if (!lender.isOnline()) return;
  proto::BableSetHelpFriendCountC2B push;
  *push.mutable_client_sync() = lender.takeSync();
  lender.send(push);
}

// The time of the next borrowing is kept, so the half-hour spacing runs on across the change of
// day.
void Tower::onNewDay(Player& player) { player.part<record::Lending>().clear_borrowers(); }

// Each made-up friend borrows the lent card once a day, one after another in the order of the friend list.
void Tower::onTick(Player& player) {
  // An empty user() marks a made-up player, whose own card is not borrowed here.
  if (player.user().empty() || !player.relationRecord().has_help_info()) return;
  record::Lending& lending = player.part<record::Lending>();
  if (lending.next_borrow_time() == 0) lending.set_next_borrow_time(now() + kBorrowEvery);
  if (now() < lending.next_borrow_time()) return;
  // Counted from now, not from the time that was due, so a long pause leads to one borrowing and
  // not a burst. It moves on even when no friend is left to borrow.
  lending.set_next_borrow_time(now() + kBorrowEvery);
  for (const int64_t friendId : player.part<record::Friends>().friend_id()) {
    const Player* friendly = game.players().find(friendId);
    // Passes over ids without a player, friends who are real players and those who have borrowed
    // since the list was last cleared.
    if (!friendly || !friendly->user().empty() || contains(lending.borrowers(), friendId)) continue;
    lending.add_borrowers(friendId);
    return countAssist(player);
  }
}

}  // namespace standin
