#include <gmock/gmock.h>
#include <algorithm>
#include <map>

#include "base/Date.h"
#include "config/battle.pb.h"
#include "config/campaign.pb.h"
#include "config/item.pb.h"
#include "config/tower.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/home.pb.h"
#include "protocol/tower.pb.h"
#include "schema/AllConfig.h"
#include "standin/core/Game.h"
#include "standin/friends.pb.h"
#include "standin/player/Player.h"
#include "standin/player/Players.h"
#include "standin/player/Reward.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using Check = proto::FightErrorBS2CS;
using Word = proto::BableState;

constexpr int kReviveItem = 22401013;
// The gold price of one revive. Tests grant exactly this much, or one less to force a refusal.
constexpr int kReviveCost = 50;

// Holds the host but no client, since the tests need different players and sometimes two at once.
struct StandinTower : testing::Test, base::Owner {
  LogWatch log;
  StandinHost host;

  // Requests name a stage and not a floor, so floor numbers go through the tower table first.
  static int stageOf(int floor) { return AllConfig::bable().at(floor).stage_id(); }
  static std::string fightOf(const standin::Player& player) { return players::lineUpText(player); }
  static int towerShare(const proto::Card& card) {
    for (const auto& hp : card.card_hp_per()) {
      if (hp.hp_type() == proto::CardHp::BableType) return hp.card_hp_per();
    }
    return 10000;
  }
};

TEST_F(StandinTower, OnlyTheNextFloorIsFoughtAndItsWoundsLast) {
  StandinClient client(host, players::veteran());
  const auto check = [&](int stage) {
    return client
        .ask<proto::BableFightReqCheckC2S, Check>(
            fmt::format("map {{ level: 1 map: {} fightType: PVE_BABLE }}", stage))
        .error();
  };
  // The veteran stands before floor 1, so the stage of floor 2 is still closed to him.
  EXPECT_EQ(check(stageOf(2)), Check::STAGE_CLOSE);
  EXPECT_EQ(check(stageOf(1)), Check::NO_ERROR_CODE);

  // The veteran climbs until a floor holds; each try leaves that floor's wounds or passes it.
  int floor = 1;
  // Ends once a floor has kept wounds, which shows as a non-empty target list. The limit of 40
  // tries stops a veteran who wins every time from looping on, and the assertion after the loop
  // then reports it.
  for (int tries = 0; tries < 40 && client.player().daily().bable_info().target_card_info().empty();
       ++tries) {
    const auto result = client.ask<proto::BableFightReqCS2BS, proto::FightResult>(fightOf(client.player()));
    ASSERT_TRUE(result.has_result());
    const bool isWon = result.result_lv() == proto::FightResult::WIN_LEVEL_2;
    if (isWon) {
      // The local counter mirrors the server's: after the first win both say 2, and the newest
      // pass record is for floor 1.
      ++floor;
      EXPECT_EQ(client.player().state().bable_info().bable_id(), floor);
      const auto& passes = client.player().state().award_record().bable();
      ASSERT_FALSE(passes.empty());
      EXPECT_EQ(passes.rbegin()->id(), floor - 1);
      EXPECT_EQ(passes.rbegin()->data(), 0) << "passed, not yet claimed";
    }
    // A card that went down stays down until it is revived.
    client.edit([](standin::Player& player) { player.common().set_money(kReviveCost); });
    // The reply is ignored on purpose, because a revive with no card down is refused and that is
    // fine here. The gold is set anew each round, so one revive can be paid however many rounds
    // have gone by.
    client.ask<proto::ReqBableReliveC2S, proto::ReqBableReliveResultS2C>();
  }
  const auto& wounds = client.player().daily().bable_info();
  ASSERT_FALSE(wounds.target_card_info().empty()) << "some floor held";
  // The floor keeps what the fight took: from its wall, or from a guardian that the fight did not reach it
  // past.
  const bool isWounded = wounds.target_wall_hp_per() < 10000 ||
                         std::ranges::any_of(wounds.target_card_info(),
                                             [](const auto& card) { return card.card_hp_per() < 10000; });
  // 10000 stands for full strength, so a share below it on the wall or on one guardian is enough.
  EXPECT_TRUE(isWounded);
  // Stays 1 however many fights the loop took, so it marks that the player fought today and is no
  // tally.
  EXPECT_EQ(client.player().daily().refresh().bable_daily_fight(), 1);
}

// The preview shows the ground of the floor that the fight is then fought on, whichever floor the player
// stands before.
TEST_F(StandinTower, TheCheckNamesTheGroundOfTheFloorThatTheFightIsFoughtOn) {
  constexpr int kFloor = 7;
  StandinClient client(host, players::veteran().with([](standin::Player& player) {
    // Places the player before floor 7 directly, without the six fights that would lead there.
    player.state().mutable_bable_info()->set_bable_id(kFloor);
  }));
  const auto& stage = AllConfig::stage().at(stageOf(kFloor));
  // Keyed by position, so the comparisons below do not depend on the order in which the fields are
  // listed. In a table entry, element 0 is the position and element 1 the terrain type.
  std::map<int, int> ground;
  for (const auto& entry : AllConfig::territory().at(stage.territory()).territory())
    ground[entry.array(0)] = entry.array(1);
  // Without this, an empty ground would equal an empty reply and the test would prove nothing.
  ASSERT_FALSE(ground.empty()) << "the floor lies on a ground with terrain";

  const auto check = client.ask<proto::BableFightReqCheckC2S, Check>(
      fmt::format("map {{ level: 1 map: {} fightType: PVE_BABLE }}", stage.id()));
  ASSERT_EQ(check.error(), Check::NO_ERROR_CODE);
  EXPECT_EQ(check.info().mapid(), stage.id());
  std::map<int, int> shown;
  for (const auto& field : check.info().fields()) shown[field.index()] = field.type();
  EXPECT_EQ(shown, ground);

  // The fight names no stage; it takes the floor from the player's state. Its map id must
  // therefore agree with the stage that was named in the check.
  const auto result = client.ask<proto::BableFightReqCS2BS, proto::FightResult>(fightOf(client.player()));
  ASSERT_TRUE(result.has_result());
  EXPECT_EQ(result.result().map_id(), stage.id());
  std::map<int, int> foughtOn;
  // The fight result gives the position as init_pos where the check gave it as index, yet both
  // must match the same table.
  for (const auto& field : result.result().fields()) foughtOn[field.init_pos()] = field.type();
  EXPECT_EQ(foughtOn, ground);
}

TEST_F(StandinTower, TheClimbsCountersAndPricesRefuseWithoutCost) {
  // One row of the table: how the veteran is changed, what is asked, and the word expected back.
  // An empty edit leaves the veteran as he comes.
  struct Case {
    const char* what;
    players::Edit edit;
    std::function<Word::Word(StandinClient&)> ask;
    Word::Word word;
  };
  const auto reset = [](StandinClient& client) {
    return client.ask<proto::ReqBableResetC2S, proto::ReqBableResetResultS2C>().state();
  };
  const auto relive = [](StandinClient& client) {
    return client.ask<proto::ReqBableReliveC2S, proto::ReqBableReliveResultS2C>().state();
  };
  const auto daily = [](StandinClient& client) {
    return client.ask<proto::ReqBableDailyAwardC2S, proto::ReqBableDailyAwardResultS2C>().state();
  };
  const auto assist = [](StandinClient& client) {
    return client.ask<proto::BableGetHelpFriendAwardC2S, proto::BableGetHelpFriendAwardResultS2C>().state();
  };
  const auto lend = [](int card) {
    // The card is captured by value, since the returned function runs after lend has returned and
    // its parameter is gone.
    return [card](StandinClient& client) {
      return client
          .ask<proto::BableSetHelpFriendCardC2S, proto::BableSetHelpFriendCardResultS2C>(
              fmt::format("card_id: {}", card))
          .state();
    };
  };
  // Puts the first card's tower strength at 0, which gives a revive something to do. Without it
  // the reply is ConfigError, as the first revive row shows.
  const auto wounded = [](standin::Player& player) {
    auto& hp = *player.state().mutable_card()->mutable_card(0)->add_card_hp_per();
    hp.set_hp_type(proto::CardHp::BableType);
    hp.set_card_hp_per(0);
  };
  // Without gold enough, nor the item, which the veteran holds.
  const auto broke = [](standin::Player& player) {
    // 50 - 1 leaves 49 gold, and the whole stock of the item is spent as well, so neither way of
    // paying is open.
    player.common().set_money(kReviveCost - 1);
    std::ignore = player.treasury().spend(
        standin::Reward::item(kReviveItem, player.inventory().itemCount(kReviveItem)));
  };
  const auto firstCard = [](standin::Player& player) { return player.state().card().card(0).id(); };
  const Case cases[] = {
      {"a reset", {}, reset, Word::Success},
      {"a reset too many", [](standin::Player& p) { p.today().set_bable_reset_times(9); }, reset,
       Word::ResetTimesLimit},
      {"a revive without wounds", {}, relive, Word::ConfigError},
      {"a revive without item or gold", [&](standin::Player& p) { wounded(p), broke(p); }, relive,
       Word::NoItemAndNoMoney},
      {"a revive by the item",
       [&](standin::Player& p) {
         // The grant must come last, because broke spends whatever stock the player has. One item
         // and 49 gold remain, so a success can only have been paid by the item.
         wounded(p), broke(p), p.treasury().grant(standin::Reward::item(kReviveItem));
       },
       relive, Word::Success},
      {"a daily bonus without a fight", {}, daily, Word::DonotFightBable},
      {"a daily bonus", [](standin::Player& p) { p.today().set_bable_daily_fight(1); }, daily, Word::Success},
      {"a daily bonus twice",
       [](standin::Player& p) { p.today().set_bable_daily_fight(1), p.today().set_bable_daily_award_get(1); },
       daily, Word::AlreadyGetAward},
      {"an assist bonus too soon", {}, assist, Word::HelpCountNoFix},
      {"an assist bonus",
       [](standin::Player& p) { p.state().mutable_bable_info()->set_help_friend_count(3); }, assist,
       Word::Success},
      {"a card that is no one's", {}, lend(999999), Word::CardNotFixCondition},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // A new player for each row keeps one row's counters and wounds from changing the next row's
    // answer.
    StandinClient client(host, each.edit ? players::veteran().with(each.edit) : players::veteran());
    const int64_t gold = client.player().common().money();
    EXPECT_EQ(each.ask(client), each.word);
    // A success may cost gold, so the balance is compared for refusals alone.
    if (each.word != Word::Success) {
      EXPECT_EQ(client.player().common().money(), gold);
    }
  }

  // Lending: a card of the player's that may climb, and not the same one twice.
  StandinClient client(host, players::veteran());
  // The cast is needed because firstCard takes a mutable player, though it merely reads the id.
  const int card = firstCard(const_cast<standin::Player&>(client.player()));
  EXPECT_EQ(lend(card)(client), Word::Success);
  EXPECT_EQ(client.player().state().bable_info().helper_card_id(), card);
  // The card lent just before is still the lent one, so naming it again is refused.
  EXPECT_EQ(lend(card)(client), Word::SameCard);
}

TEST_F(StandinTower, APassedFloorsBonusIsClaimedOnce) {
  // Writes the state a won first floor leaves behind: a record for floor 1 with data 0, and the
  // player before floor 2.
  StandinClient client(host, players::veteran().with([](standin::Player& player) {
    auto& pass = *player.state().mutable_award_record()->add_bable();
    pass.set_id(1);
    pass.set_type(proto::BABLE_AWARD);
    pass.set_data(0);
    player.state().mutable_bable_info()->set_bable_id(2);
  }));
  const auto claim = [&](int floor) {
    return client
        .ask<proto::QueryAwardC2S, proto::QueryAwardResultS2C>(fmt::format("id: {} type: BABLE_AWARD", floor))
        .error();
  };
  const int64_t coins = client.player().common().coin();
  // Floor 2 has no record yet, so there is nothing to claim. The same request for floor 1 pays
  // once and then answers that it was taken.
  EXPECT_EQ(claim(2), proto::QueryAwardResultS2C::NO_AWARD);
  EXPECT_EQ(claim(1), proto::QueryAwardResultS2C::NO_ERROR_CODE);
  EXPECT_GT(client.player().common().coin(), coins);
  EXPECT_EQ(claim(1), proto::QueryAwardResultS2C::HAS_GET_AWARD);
}
}  // namespace

namespace {

// A chest pays what its drops hold, whatever the level of the player who claims it.
TEST_F(StandinTower, AFloorsChestPaysItsTablesAtEveryLevel) {
  // The number of rows in the level table serves as the highest level.
  const int top = AllConfig::charlevel().count();
  for (const int floor : {1, 5}) {
    int64_t coins = 0;
    int64_t points = 0;
    // Adds up what the tables promise: a floor lists its drops, and a drop lists triples whose
    // element 0 is the kind and element 2 the amount. Two coin triples of 100 and 200 would make
    // 300 coins.
    for (const int drop : AllConfig::bable().at(floor).bonus()) {
      for (const auto& triple : AllConfig::drop().at(drop).drop_data()) {
        if (triple.array(0) == static_cast<int>(standin::Reward::Kind::Coin)) coins += triple.array(2);
        if (triple.array(0) == static_cast<int>(standin::Reward::Kind::TowerPoint)) points += triple.array(2);
      }
    }
    // A floor that promised nothing would let a chest that pays nothing pass the comparisons
    // below.
    ASSERT_GT(coins, 0) << "floor " << floor;
    ASSERT_GT(points, 0) << "floor " << floor;
    for (const int level : {1, 20, 35, 60, top}) {
      SCOPED_TRACE(fmt::format("floor {} at level {}", floor, level));
      // A chest can be claimed once, so each level gets a player of its own. The record holds this
      // floor, and the player stands before the next.
      StandinClient client(host, players::fresh().atLevel(level).with([floor](standin::Player& player) {
        auto& pass = *player.state().mutable_award_record()->add_bable();
        pass.set_id(floor);
        pass.set_type(proto::BABLE_AWARD);
        pass.set_data(0);
        player.state().mutable_bable_info()->set_bable_id(floor + 1);
      }));
      const int64_t coinsBefore = client.player().common().coin();
      const int64_t pointsBefore = client.player().common().bable_point();
      const auto reply = client.ask<proto::QueryAwardC2S, proto::QueryAwardResultS2C>(
          fmt::format("id: {} type: BABLE_AWARD", floor));
      EXPECT_EQ(reply.error(), proto::QueryAwardResultS2C::NO_ERROR_CODE);
      // Compares the exact difference, so a payout scaled by level would fail here as surely as a
      // missing one.
      EXPECT_EQ(client.player().common().coin() - coinsBefore, coins);
      EXPECT_EQ(client.player().common().bable_point() - pointsBefore, points);
    }
  }
}

// The window run's veteran starts from the stand-in's saved files: its chests pay as they did before.
TEST_F(StandinTower, AChestPaysTheSameAfterTheStandinRestarts) {
  const auto account = host.createAccount(players::veteran());
  // The account must exist before the restart and the client must log in after it, so that the
  // player comes back from what the host saved.
  host.restart();
  StandinClient client(host);
  client.logIn(account);
  const int64_t coins = client.player().common().coin();
  const int64_t points = client.player().common().bable_point();
  // Allows up to five fights for floor 1 and stops as soon as the player stands before another
  // floor.
  for (int tries = 0; tries < 5 && client.player().state().bable_info().bable_id() == 1; ++tries)
    client.ask<proto::BableFightReqCS2BS, proto::FightResult>(fightOf(client.player()));
  ASSERT_EQ(client.player().state().bable_info().bable_id(), 2);
  // Pins the level the chest is claimed at, which must have come through the restart.
  EXPECT_EQ(client.player().level(), 35);
  using Claim = proto::QueryAwardResultS2C;
  const auto claimed = client.ask<proto::QueryAwardC2S, Claim>("id: 1 type: BABLE_AWARD");
  EXPECT_EQ(claimed.error(), Claim::NO_ERROR_CODE);
  EXPECT_GT(client.player().common().coin(), coins);
  EXPECT_GT(client.player().common().bable_point(), points);
}

// A chest whose drops are not meant for the player's level gives nothing, says so, and stays to be claimed.
TEST_F(StandinTower, AChestThatPaysNothingIsNotTakenAsClaimed) {
  StandinClient client(host, players::veteran().with([](standin::Player& player) {
    auto& pass = *player.state().mutable_award_record()->add_bable();
    pass.set_id(1);
    pass.set_type(proto::BABLE_AWARD);
    pass.set_data(0);
    player.state().mutable_bable_info()->set_bable_id(2);
  }));
  // This table belongs to the one shared config, so the change reaches whatever reads drops until
  // the original row is put back.
  auto& drops = *AllConfig::Instance().findTable("drop");
  const int drop = AllConfig::bable().at(1).bonus(0);
  const schema::Message* original = drops.find(drop);
  cfg::DropConfig later = static_cast<const cfg::DropConfig&>(*original);
  // One above the player's level is the smallest minimum that shuts him out: a player of level 35
  // would face a minimum of 36.
  later.set_min_level(client.player().level() + 1);
  drops.put(drop, &later);
  const auto claim = [&] {
    return client.ask<proto::QueryAwardC2S, proto::QueryAwardResultS2C>("id: 1 type: BABLE_AWARD").error();
  };
  const int64_t coins = client.player().common().coin();
  // The reply is kept and judged after the table is restored, so no check runs while the changed
  // row is in place. That also puts the original back before the local copy goes out of scope.
  const auto refused = claim();
  drops.put(drop, original);
  EXPECT_EQ(refused, proto::QueryAwardResultS2C::NO_AWARD);
  EXPECT_EQ(client.player().common().coin(), coins);
  EXPECT_EQ(client.player().state().award_record().bable(0).data(), 0) << "still waiting in its chest";
  // Nothing was marked as taken by the refusal, so the same request pays once the drop fits the
  // player again.
  EXPECT_EQ(claim(), proto::QueryAwardResultS2C::NO_ERROR_CODE);
  EXPECT_GT(client.player().common().coin(), coins);
}

TEST_F(StandinTower, AFriendsLentCardFightsOnceChosenAndCountsAsAnAssist) {
  StandinClient client(host, players::veteran());
  const auto ranks = client.ask<proto::RankInformationQueryC2S, proto::RankInformationS2C>();
  // Takes the first player of the first ranking as lender: somebody the host already knows and who
  // is not yet a friend.
  const int64_t lender = ranks.ranks(0).players(0).id();
  const auto choose = [&] {
    return client
        .ask<proto::BableChoiceFriendCardC2S, proto::BableChoiceFriendCardResultS2C>(
            fmt::format("friend_id: {}", lender))
        .state();
  };
  EXPECT_EQ(choose(), Word::FriendCardUnavailable) << "only a friend's card";
  // Writes the friendship straight into the record, so that the choice alone is tested and not the
  // friend requests.
  client.edit([&](standin::Player& player) { player.part<record::Friends>().add_friend_id(lender); });
  EXPECT_EQ(choose(), Word::Success);

  // Copied as a number before the fight, so the later reading can be compared with it.
  const int assists = host.player(lender).state().bable_info().help_friend_count();
  std::string cards = fightOf(client.player());
  // The entry goes in ahead of the text's last character, so that it falls inside the block that
  // closes there. A borrowed card is named by 10000 plus the lender's id: lender 5 would give card
  // 10005.
  cards.insert(cards.size() - 1, fmt::format("card_pos {{ card: {} pos: 1 leader: 0 }} ", 10000 + lender));
  const auto result = client.ask<proto::BableFightReqCS2BS, proto::FightResult>(cards);
  ASSERT_TRUE(result.has_result());
  EXPECT_EQ(host.player(lender).state().bable_info().help_friend_count(), assists + 1);
}

// A lender who plays hears of the assist at once.
TEST_F(StandinTower, ALenderOnlineIsToldOfAFriendsFightWithTheLentCard) {
  StandinClient lender(host, players::veteran());
  StandinClient client(host, players::veteran());
  const int64_t lenderId = lender.account().playerId;
  // The first card of the first line-up is one the player owns and fights with, so it may be lent.
  const int lent = lender.player().state().battle().battle(0).cards(0).card();
  ASSERT_EQ((lender
                 .ask<proto::BableSetHelpFriendCardC2S, proto::BableSetHelpFriendCardResultS2C>(
                     fmt::format("card_id: {}", lent))
                 .state()),
            Word::Success);
  client.edit([&](standin::Player& player) { player.part<record::Friends>().add_friend_id(lenderId); });
  ASSERT_EQ((client
                 .ask<proto::BableChoiceFriendCardC2S, proto::BableChoiceFriendCardResultS2C>(
                     fmt::format("friend_id: {}", lenderId))
                 .state()),
            Word::Success);
  // Empties what the lender has received so far, so the push taken below must come from the fight.
  lender.takeNames();

  std::string cards = fightOf(client.player());
  cards.insert(cards.size() - 1, fmt::format("card_pos {{ card: {} pos: 1 leader: 0 }} ", 10000 + lenderId));
  ASSERT_TRUE((client.ask<proto::BableFightReqCS2BS, proto::FightResult>(cards).has_result()));
  const auto push = lender.take<proto::BableSetHelpFriendCountC2B>();
  EXPECT_EQ(push.client_sync().bable_info().bable_info().help_friend_count(), 1);
}

// Every half hour the next made-up friend who has not yet borrowed it today fights with the lent card.
TEST_F(StandinTower, MadeUpFriendsBorrowTheLentCardOnceADayEach) {
  constexpr int64_t kBorrowEvery = 30 * base::kMinute;
  StandinClient client(host, players::veteran());
  StandinClient real(host, players::veteran());
  // The world is reachable inside the callback, so the id is carried out through a captured
  // variable.
  const auto idOf = [&](const char* nickname) {
    int64_t id = 0;
    host.editWorld([&](standin::Game& game) { id = game.players().findByNickname(nickname)->id(); });
    return id;
  };
  // The real player stands first in the list, so a host that merely went down the list would pick
  // him and fail the last check or the counts.
  const std::vector<int64_t> friends = {real.account().playerId, idOf("织席少年"), idOf("涿郡屠户")};
  client.edit([&](standin::Player& player) {
    for (const int64_t id : friends) player.part<record::Friends>().add_friend_id(id);
  });
  const auto assists = [&] { return client.player().state().bable_info().help_friend_count(); };
  // Skipping moves the clock; the tick afterwards gives the host its turn to act on the new time.
  const auto halfHour = [&] {
    host.skip(kBorrowEvery);
    host.tick(1);
  };
  halfHour();
  halfHour();
  EXPECT_EQ(assists(), 0) << "nothing is lent yet";

  const int card = client.player().state().battle().battle(0).cards(0).card();
  ASSERT_EQ((client
                 .ask<proto::BableSetHelpFriendCardC2S, proto::BableSetHelpFriendCardResultS2C>(
                     fmt::format("card_id: {}", card))
                 .state()),
            Word::Success);
  // One short of the interval counted from the lending, so the two idle half hours before it must
  // not have been saved up.
  host.skip(kBorrowEvery - 1);
  host.tick(0);
  EXPECT_EQ(assists(), 0) << "not before the half hour";
  client.takeNames();
  // The real friend borrows only by fighting; the two made-up ones come in turn, and once a day.
  int before = 0;
  // Two made-up friends give 1, then 2, and the third round finds nobody left for today.
  for (const int expected : {1, 2, 2}) {
    halfHour();
    EXPECT_EQ(assists(), expected);
    const auto names = client.takeNames();
    // The comparison counts as 1 or 0, so the rounds expect 1, 1 and 0 pushes. Taking the names
    // also empties them for the next round.
    EXPECT_EQ(std::ranges::count(names, "BableSetHelpFriendCountC2B"), expected > before)
        << "each assist is pushed";
    before = expected;
  }
  // A whole day passes before a single tick, and that yields one assist and not one for each half
  // hour missed: 2 becomes 3.
  host.skip(base::kDay);
  host.tick(1);
  EXPECT_EQ(assists(), 3) << "a new day lends the card to them again";
  const auto push = client.take<proto::BableSetHelpFriendCountC2B>();
  EXPECT_EQ(push.client_sync().bable_info().bable_info().help_friend_count(), 3);
  EXPECT_EQ(real.player().state().bable_info().help_friend_count(), 0);
}

}  // namespace
