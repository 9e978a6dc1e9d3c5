/*
 * Drives mining from a veteran player's client and checks both the replies and the mines that the
 * host holds. A test first arranges the world directly, through client.edit or host.editWorld,
 * then sends requests written as protobuf text. The order of calls matters: a reserve card must be
 * appointed as a worker before it can take a hole, and the hole must belong to a friend. Work,
 * duels and the clock then move that worker between idle and at work, which shows in the player's
 * own list of workers and in the friend's holes.
 */
#include <gmock/gmock.h>

#include "config/achievement.pb.h"
#include "config/card.pb.h"
#include "config/mining.pb.h"
#include "protocol/mining.pb.h"
#include "standin/core/Game.h"
#include "standin/friends.pb.h"
#include "standin/mining/Mines.h"
#include "standin/player/CardLevels.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using testing::ElementsAre;
using Mine = proto::InteractPlayerBase;
using Error = proto::MineResult;
using schema::AllConfig;

// Used both as a requested duration and as a distance for host.tick, so the two share one unit. It
// has to be a shift length the tables know: 61 is refused for that reason.
constexpr int kShift = 1800;

// The client is built from the host, so the host is declared before it and outlives it.
struct StandinMines : testing::Test {
  LogWatch log;
  StandinHost host;
  StandinClient client{host, players::veteran()};

  const Mine& own() const { return client.player().part<Mine>(); }
  const Mine& mineOf(int64_t id) { return host.player(id).part<Mine>(); }
  // The made-up players, lowest level first, as friends of the player.
  std::vector<int64_t> befriendMadeUp(int count) {
    std::vector<int64_t> ids;
    host.editWorld([&](standin::Game& world) {
      std::vector<standin::Player*> madeUp;
      for (const standin::Player* other : world.players().all()) {
        // Only players without a user but with a name qualify. The list hands out const pointers,
        // so a match is fetched again by id to get one that can be changed.
        if (other->user().empty() && !other->name().empty())
          madeUp.push_back(&world.players().at(other->id()));
      }
      // The sort goes by level alone, so two players of equal level may come in either order.
      // Tests that depend on who is higher use the first and second entries.
      std::ranges::sort(madeUp, {}, &standin::Player::level);
      standin::Player& player = world.players().at(client.player().id());
      // The index is not checked against the list, so count must not exceed the number of made-up
      // players.
      for (int index = 0; index < count; ++index) {
        player.part<record::Friends>().add_friend_id(madeUp[index]->id());
        // Friendship is stored on both sides, so the player is entered in the friend's list as
        // well.
        madeUp[index]->part<record::Friends>().add_friend_id(player.id());
        ids.push_back(madeUp[index]->id());
      }
    });
    return ids;
  }
  // Reserves of different generals, levels given, in the order of the inventory.
  std::vector<int> reserves(std::vector<int> levels) {
    std::vector<int> ids;
    client.edit([&](standin::Player& player) {
      std::set<int> roots;
      for (auto& card : *player.state().mutable_card()->mutable_card()) {
        // The number of ids found so far is also the index of the next level to hand out. With
        // levels {5, 20} the first suitable card gets 5, the second 20, and then the loop stops.
        if (ids.size() == levels.size()) break;
        // An active card is skipped before its root is noted, so it does not keep a reserve of the
        // same root from being chosen. Among the reserves, a second card with a known root is
        // passed over.
        if (card.is_active() || !roots.insert(AllConfig::unit().at(card.config_id()).unit_root()).second)
          continue;
        standin::addExperience(card, standin::experienceAt(levels[ids.size()]));
        ids.push_back(card.id());
      }
    });
    // An inventory without enough suitable cards gives a shorter list than asked for, while the
    // tests index the result directly.
    return ids;
  }
  // Leaving replaced at 0 asks for a free slot; a worker's card id there asks for that worker to
  // make way.
  Error::Error appoint(int card, int replaced = 0) {
    return client
        .ask<proto::InteractChangeCardC2S, proto::InteractChangeCardResultS2C>(
            fmt::format("card: {} target: {}", card, replaced))
        .error();
  }
  // Returns the whole reply rather than the error alone, because a successful start also carries
  // the award in its update.
  proto::InteractCardTryWorkResultS2C work(int card, int64_t owner, int hole, int duration = kShift) {
    return client.ask<proto::InteractCardTryWorkC2S, proto::InteractCardTryWorkResultS2C>(fmt::format(
        "card: {} state: STATE_WORK miners: {} pos: {} duration: {}", card, owner, hole, duration));
  }
  // Clearing the card makes its ower read 0 again, which is how the tests recognise a free hole.
  void freeHolesOf(int64_t owner) {
    host.editWorld([owner](standin::Game& world) {
      for (auto& hole : *world.players().at(owner).part<Mine>().mutable_pos()) hole.clear_card();
    });
  }
};

TEST_F(StandinMines, WorkersAreAppointedWithinTheSlotsAndOnceForEachGeneral) {
  // One reserve more than there are slots is needed, as cards[slots] is used below; three cards
  // therefore suit a first row of at most two slots.
  const auto cards = reserves({10, 10, 10});
  const int slots = own().card_count();
  ASSERT_EQ(slots, AllConfig::minecardcount().at(1).max_card_count());
  const int active =
      std::ranges::find_if(client.player().state().card().card(), &proto::Card::is_active)->id();
  // Neither this refusal nor the repeated appointment below may use up a slot, or the loop that
  // fills the remaining slots would meet MINES_FULL too early.
  EXPECT_EQ(appoint(active), Error::CARD_IS_ACTIVE);
  EXPECT_EQ(appoint(cards[0]), Error::NO_ERROR_CODE);
  EXPECT_EQ(appoint(cards[0]), Error::NOT_FOUND_CARD) << "already a worker";
  for (int index = 1; index < slots; ++index) EXPECT_EQ(appoint(cards[index]), Error::NO_ERROR_CODE);
  EXPECT_EQ(appoint(cards[slots]), Error::MINES_FULL);

  // Replacing frees the old worker, whose card reads "MINE_NONE" again.
  EXPECT_EQ(appoint(cards[slots], cards[0]), Error::NO_ERROR_CODE);
  const auto& inventory = client.player().state().card().card();
  const auto old = std::ranges::find(inventory, cards[0], &proto::Card::id);
  // A getter returns a default for a field that was never set, so presence is checked first to
  // show that the state was really written.
  EXPECT_TRUE(old->has_state());
  EXPECT_EQ(old->state(), proto::Card::MINE_NONE);
  // The newcomer stands last, not in the old worker's place: with two slots, cards 0 and 1 become
  // cards 1 and 2.
  EXPECT_EQ(own().card(slots - 1).card(), cards[slots]);
}

TEST_F(StandinMines, OfficialRankGivesMoreWorkerSlots) {
  const auto& rows = AllConfig::minecardcount();
  // Picks the first row with more slots than row 1. Its id also selects the row of the position
  // table whose points lead to that rank.
  const auto more = std::ranges::find_if(
      rows, [&](const auto& row) { return row.max_card_count() > rows.at(1).max_card_count(); });
  ASSERT_NE(more, rows.end());
  // Only the achievement points are edited. The larger slot count has to be worked out by the
  // server by the time it answers the query.
  client.edit([&](standin::Player& player) {
    player.state().mutable_achievement_state()->set_achievement_point(
        AllConfig::position().at(more->id()).achievement_point());
  });
  const auto reply = client.ask<proto::InteractQueryDataC2S, proto::InteractQueryDataResultS2C>(
      fmt::format("id: {}", client.player().id()));
  EXPECT_EQ(reply.data().base().card_count(), more->max_card_count());
}

TEST_F(StandinMines, AHoleTakenOrNotAFriendsIsRefusedAndChangesNothing) {
  const auto friends = befriendMadeUp(1);
  const auto cards = reserves({10, 10});
  for (const int card : cards) ASSERT_EQ(appoint(card), Error::NO_ERROR_CODE);
  freeHolesOf(friends[0]);
  EXPECT_EQ(work(cards[0], friends[0], 1).error(), Error::NO_ERROR_CODE);
  EXPECT_EQ(mineOf(friends[0]).pos(1).card().card(), cards[0]);

  // A copy, not a reference, so that the comparison after the refusals is between two moments and
  // not between the mine and itself.
  const Mine before = mineOf(friends[0]);
  EXPECT_EQ(work(cards[1], friends[0], 1).error(), Error::MINES_FULL);
  EXPECT_EQ(work(cards[1], friends[0], 7).error(), Error::NOT_FOUND_POS);
  // Hole 0 is free here, so the odd duration is what gets this request refused, and the busy
  // worker is what gets the next one refused.
  EXPECT_EQ(work(cards[1], friends[0], 0, 61).error(), Error::NOT_FOUND_TARGET) << "not a shift of the table";
  EXPECT_EQ(work(cards[0], friends[0], 0).error(), Error::NOT_FOUND_CARD) << "already at work";
  // Comparing the serialized bytes covers the whole mine at once, including fields that no
  // expectation names.
  EXPECT_EQ(mineOf(friends[0]).SerializeAsString(), before.SerializeAsString());
  EXPECT_EQ(own().card(1).info().state(), proto::Card::MINE_NORMAL);

  int64_t stranger = 0;
  host.editWorld([&](standin::Game& world) {
    for (const standin::Player* other : world.players().all())
      if (other->user().empty() && other->id() != friends[0]) stranger = other->id();
  });
  EXPECT_EQ(work(cards[1], stranger, 0).error(), Error::NOT_FOUND_TARGET);
}

// Workers go by level one way, mines by their owner's level the other, and each mine fills in hole order.
TEST_F(StandinMines, QuickWorkPlacesWorkersByTheTwoOrders) {
  const auto friends = befriendMadeUp(2);  // Lower level first.
  for (const int64_t id : friends) freeHolesOf(id);
  const auto cards = reserves({5, 20});
  for (const int card : cards) ASSERT_EQ(appoint(card), Error::NO_ERROR_CODE);

  // Card 0 names no worker and leaves the choice to the server. The type field orders the mines
  // and card_type orders the workers.
  const auto reply = client.ask<proto::InteractCardTryWorkC2S, proto::InteractCardTryWorkResultS2C>(
      fmt::format("card: 0 state: STATE_WORK duration: {} type: LEVEL_LARGE card_type: LEVEL_LIMIT", kShift));
  ASSERT_EQ(reply.error(), Error::NO_ERROR_CODE);
  ASSERT_EQ(reply.update().cards_size(), 2);
  // Workers of levels 5 and 20 go into holes 0 and 1 of the higher friend's mine. The lower
  // friend's mine stays empty because the first still had room.
  const Mine& higher = mineOf(friends[1]);
  EXPECT_EQ(higher.pos(0).card().card(), cards[0]) << "the lowest worker first, in the highest owner's mine";
  EXPECT_EQ(higher.pos(1).card().card(), cards[1]);
  EXPECT_EQ(mineOf(friends[0]).pos(0).card().ower(), 0);

  // The lower friend still has a free hole, so the refusal can only come from the lack of idle
  // workers.
  EXPECT_EQ((client
                 .ask<proto::InteractCardTryWorkC2S, proto::InteractCardTryWorkResultS2C>(
                     fmt::format("card: 0 state: STATE_WORK duration: {}", kShift))
                 .error()),
            Error::NOT_FOUND_CARD)
      << "nobody is idle";
}

TEST_F(StandinMines, AFullMineRefusesQuickWork) {
  befriendMadeUp(1);
  const auto cards = reserves({10});
  ASSERT_EQ(appoint(cards[0]), Error::NO_ERROR_CODE);
  // A nonzero ower is enough to mark a hole as taken; no real worker is needed. The whole friend
  // list is walked, since a single free hole would let the idle worker in.
  host.editWorld([&](standin::Game& world) {
    for (const int64_t id : world.players().at(client.player().id()).part<record::Friends>().friend_id())
      for (auto& hole : *world.players().at(id).part<Mine>().mutable_pos()) hole.mutable_card()->set_ower(1);
  });
  EXPECT_EQ((client
                 .ask<proto::InteractCardTryWorkC2S, proto::InteractCardTryWorkResultS2C>(
                     fmt::format("card: 0 state: STATE_WORK duration: {}", kShift))
                 .error()),
            Error::ALL_FRIEND_FULL);
}

// The stronger general wins; the loser's owner hears it, and a tie keeps the hole.
TEST_F(StandinMines, ADuelGoesToTheStrongerGeneral) {
  const auto friends = befriendMadeUp(1);
  const auto cards = reserves({40});
  ASSERT_EQ(appoint(cards[0]), Error::NO_ERROR_CODE);
  // Copied because the hole changes hands later, while the test still needs to know who held it
  // first.
  const proto::MineCard held = mineOf(friends[0]).pos(0).card();
  ASSERT_GT(held.ower(), 0);
  // Changes the defender in its owner's list of workers, not in the hole. The experience is set
  // and not added, so a later call can also weaken the worker.
  const auto strengthen = [&](int level) {
    host.editWorld([&](standin::Game& world) {
      for (auto& worker : *world.players().at(held.ower()).part<Mine>().mutable_card()) {
        if (worker.card() == held.card()) worker.mutable_info()->set_experience(standin::experienceAt(level));
      }
    });
  };
  // The challenger stays at level 40 throughout; the defender is first put above it at 60, then
  // below it at 1, so the same fight ends both ways.
  strengthen(60);
  const auto fight = [&](int card) {
    return client.ask<proto::InteractCardFightC2S, proto::InteractCardFightResultS2C>(
        fmt::format("card: {} target: {} target_pos: 0 duration: {}", card, friends[0], kShift));
  };
  const auto lost = fight(cards[0]);
  ASSERT_EQ(lost.error(), Error::NO_ERROR_CODE);
  EXPECT_EQ(lost.winner(), held.ower());
  EXPECT_EQ(mineOf(friends[0]).pos(0).card().card(), held.card());
  ASSERT_EQ(lost.update().report_size(), 1);

  strengthen(1);
  // This second challenge is accepted only because the lost one left the challenger idle.
  const auto won = fight(cards[0]);
  EXPECT_EQ(won.winner(), client.player().id());
  EXPECT_EQ(mineOf(friends[0]).pos(0).card().card(), cards[0]);
  const auto& loser = mineOf(held.ower()).card();
  // An evicted worker stays in its owner's list and merely becomes idle, so it is looked up by
  // card and its state compared.
  const auto evicted = std::ranges::find(loser, held.card(), &proto::MineCard::card);
  ASSERT_NE(evicted, loser.end());
  EXPECT_EQ(evicted->info().state(), proto::Card::MINE_NORMAL);
  // The update carries the earlier report along with the new one, hence two after the second
  // fight.
  EXPECT_EQ(won.update().report_size(), 2);
  EXPECT_EQ(fight(cards[0]).error(), Error::NOT_FOUND_CARD) << "the winner is at work";
}

// The end of a shift is pushed, never answered to a query, and pays both sides.
TEST_F(StandinMines, AShiftEndsOnTheClockAndPaysWorkerAndMine) {
  const auto friends = befriendMadeUp(1);
  const auto cards = reserves({10});
  ASSERT_EQ(appoint(cards[0]), Error::NO_ERROR_CODE);
  freeHolesOf(friends[0]);
  // The award is fixed and announced when work starts, which lets the test compare the later
  // payment with it.
  const auto award = work(cards[0], friends[0], 0).update().cards(0).card().award();
  EXPECT_GT(award.coin(), 0);
  const int64_t coins = client.player().common().coin();
  const int64_t mineCoins = mineOf(friends[0]).award().coin();
  // Empties the received messages, so that what is read after the tick was pushed by the clock.
  client.takeNames();

  host.tick(kShift + 2);
  EXPECT_THAT(client.takeNames(), testing::Contains("InteractUpdateS2C"));
  EXPECT_EQ(own().card(0).info().state(), proto::Card::MINE_NORMAL);
  // Worker's owner and mine are both credited with the full award; it is not split between them.
  EXPECT_EQ(client.player().common().coin(), coins + award.coin());
  EXPECT_EQ(mineOf(friends[0]).award().coin(), mineCoins + award.coin());
  EXPECT_EQ(mineOf(friends[0]).pos(0).card().ower(), 0);

  client.send<proto::InteractQueryDataC2S>(fmt::format("id: {}", client.player().id()));
  // Exactly one message is expected, so a query that also sent an update would fail here.
  EXPECT_THAT(client.takeNames(), ElementsAre("InteractQueryDataResultS2C"));
}

TEST_F(StandinMines, HolesOpenInOrderForGoldUpToEight) {
  // With this field at zero the openings below must still succeed, so they cannot depend on it.
  client.edit([](standin::Player& player) { player.common().set_point(0); });
  int open = own().pos_count();
  while (open < 8) {
    const auto reply = client.ask<proto::InteractAddMinesPosC2S, proto::InteractAddMinesPosResultS2C>();
    ASSERT_EQ(reply.error(), Error::NO_ERROR_CODE);
    // Positions count from 0, so a new hole's position equals the number of holes before it: with
    // three open, the next is number 3.
    ASSERT_EQ(reply.update().poss(0).pos().pos(), open);
    ++open;
  }
  EXPECT_EQ(own().pos_size(), 8);
  EXPECT_EQ((client.ask<proto::InteractAddMinesPosC2S, proto::InteractAddMinesPosResultS2C>().error()),
            Error::MINES_FULL);
}

}  // namespace
