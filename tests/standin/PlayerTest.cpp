/*
 * Checks the rules of a player's own state: stacks and equipment, costs, levels, bag room,
 * rollback and stamina. Edits run directly on the server's player, and their effect is read from
 * the change record they produce, from the player itself or from the messages the client received.
 * Taking the change record empties it, so successive edits can be judged one by one. The last
 * tests go further out, to a whole transaction that fails and to a clock that moves while the
 * player is online, is set back, or runs on until a new login.
 */
#include <gmock/gmock.h>

#include "config/equipment.pb.h"
#include "protocol/connection.pb.h"
#include "standin/Server.h"
#include "standin/friends.pb.h"
#include "standin/player/CardLevels.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using proto::ClientSync;
using standin::Player;
using standin::Reward;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Kind = Reward::Kind;

constexpr int kBun = 20801002;
constexpr int kSword = 31000130;
constexpr int kGuanYu = 12050201;

struct StandinPlayer : testing::Test {
  // The record is taken inside the edit, before it could go to the client as a message. This keeps
  // the client's list of messages empty and starts the next call with a clean record.
  ClientSync syncOf(const players::Edit& edit) {
    ClientSync sync;
    client.edit([&](Player& player) {
      edit(player);
      sync = player.takeSync();
    });
    return sync;
  }

  LogWatch log;
  StandinHost host;
  StandinClient client{host, players::fresh()};
};

// Reduces the item changes to action and count, in their order, so that a whole record fits one
// matcher.
auto stacksIn(const ClientSync& sync) {
  std::vector<std::pair<ClientSync::Action, int>> stacks;
  for (const auto& change : sync.item()) stacks.emplace_back(change.action(), change.object().count());
  return stacks;
}

TEST_F(StandinPlayer, ASyncHoldsWhatChangedInAbsoluteValues) {
  const auto give = [](Player& player) { player.treasury().grant(Reward::item(kBun, 2)); };
  const auto takeAll = [](Player& player) {
    ASSERT_TRUE(player.treasury().spend(Reward::item(kBun, player.inventory().itemCount(kBun))));
  };
  EXPECT_THAT(stacksIn(syncOf(give)), ElementsAre(Pair(ClientSync::Add, 2)));
  // The count is the stack's new total: two more buns on top of two read as 4, not as 2.
  EXPECT_THAT(stacksIn(syncOf(give)), ElementsAre(Pair(ClientSync::Update, 4)));
  // Removing and giving back within one edit stays two changes. The stack of 4 is not merged into
  // an update to 2, and the order has to be kept for a receiver that applies them in turn.
  EXPECT_THAT(stacksIn(syncOf([&](Player& player) { takeAll(player), give(player); })),
              ElementsAre(Pair(ClientSync::Remove, 0), Pair(ClientSync::Add, 2)));

  // The common block is present even when nothing changed, and the text comparison shows that
  // nothing else is.
  ClientSync onlyCommon;
  *onlyCommon.mutable_common() = client.player().common();
  EXPECT_EQ(syncOf([](Player&) {}).DebugString(), onlyCommon.DebugString());

  // A change to one daily field must not bring along the unchanged ones, which is why spirit has
  // to be absent.
  const ClientSync swept =
      syncOf([](Player& player) { player.daily().mutable_vip_daily()->set_free_quick_stage(1); });
  EXPECT_TRUE(swept.changed_information().has_refresh());
  EXPECT_FALSE(swept.changed_information().has_spirit());
  EXPECT_THAT(client.takeNames(), IsEmpty());
}

TEST_F(StandinPlayer, EquipmentIsRolledAndMovesWithBothSides) {
  int piece = 0;
  int second = 0;
  const ClientSync added = syncOf([&](Player& player) {
    // Ids are kept instead of references, and both objects are looked up again before they are
    // joined.
    piece = player.inventory().addEquipment(kSword).id();
    second = player.inventory().addCard(kGuanYu).id();
    player.inventory().equip(*player.inventory().findCard(second), *player.inventory().findEquipment(piece));
  });
  const auto& attributes = added.equipment(0).object().skill();
  // More than one attribute means that something was rolled beyond the base one, which comes first
  // and is fixed by the table.
  ASSERT_GT(attributes.size(), 1);
  EXPECT_EQ(attributes[0].data(), schema::AllConfig::equipment().at(kSword).base_attr());
  // The collection drops the last two digits of the card's id: 12050201 is entered as 120502.
  EXPECT_EQ(added.collection(0).object().id(), kGuanYu / 100);

  const int starter = client.player().state().card().card(0).id();
  const ClientSync moved = syncOf([&](Player& player) {
    player.inventory().equip(*player.inventory().findCard(starter), *player.inventory().findEquipment(piece));
  });
  // Moving a piece changes two cards, the new wearer first and then the former one, whose weapon
  // falls back to 0. Leaving out the second would show the sword on both.
  ASSERT_EQ(moved.card_size(), 2);
  EXPECT_EQ(moved.card(0).object().weapon(), piece);
  EXPECT_EQ(moved.card(1).object().weapon(), 0);
  EXPECT_EQ(moved.equipment(0).object().card_id(), starter);

  // Removing a card must also release what refers to it: the sword goes back to no wearer, and the
  // line-up loses the card.
  const ClientSync removed = syncOf([&](Player& player) { player.inventory().removeCard(starter); });
  EXPECT_EQ(removed.equipment(0).object().card_id(), 0);
  EXPECT_TRUE(removed.battle().needsync());
  EXPECT_THAT(removed.battle().battle().battle(0).cards(), IsEmpty());
}

TEST_F(StandinPlayer, CostsAreTakenWholeOrNotAtAll) {
  client.edit([](Player& player) {
    const int64_t gold = player.common().money();
    // The gold could be paid but the bun is missing, so nothing may be taken. The exact progress
    // count at the end would reveal even this one coin.
    EXPECT_FALSE(player.treasury().spend({Reward::gold(1), Reward::item(kBun)}));
    // Entries of the same kind are added up before the check. With 100 gold, 100 and 1 are each
    // affordable but 101 is not.
    EXPECT_FALSE(player.treasury().spend({Reward::gold(gold), Reward::gold(1)}));
    // Subtracting a negative cost would add gold, so it is refused.
    EXPECT_FALSE(player.treasury().spend(Reward::gold(-1)));
    EXPECT_TRUE(player.treasury().spend(Reward::gold(gold)));
    EXPECT_EQ(player.common().money(), 0);
    EXPECT_EQ(player.deeds().progress(cfg::SPEND_GOLD), gold);
  });
}

TEST_F(StandinPlayer, ExperienceRaisesLevelsUpToTheirCaps) {
  client.edit([](Player& player) {
    player.treasury().grant(Reward::of(Kind::Experience, 42 + 68));
    EXPECT_EQ(player.level(), 3);
    EXPECT_EQ(player.common().limit().max_active_card_bag_size(), 4);
    // Far more experience than the levels need, to show that the level stops at 100.
    player.treasury().grant(Reward::of(Kind::Experience, 1LL << 40));
    EXPECT_EQ(player.level(), 100);

    proto::Card& card = player.inventory().addCard(kGuanYu);
    // One point short of level 5 must still read as level 4, which tests the exact boundary.
    standin::addExperience(card, standin::experienceAt(5) - 1);
    EXPECT_EQ(standin::levelOf(card), 4);
    standin::addExperience(card, 1LL << 40);
    // Experience beyond the cap is dropped: the card holds exactly the amount at which its level
    // begins.
    EXPECT_EQ(card.experience(), standin::experienceAt(standin::levelOf(card)));
  });
  EXPECT_THAT(client.takeNames(), testing::IsSupersetOf({"NoticeS2C", "InstanceRefresh"}));
}

TEST_F(StandinPlayer, OnlyNewStacksNeedRoomInTheBag) {
  client.edit([](Player& player) {
    player.common().mutable_limit()->set_max_item_bag_size(1);
    // Two rewards of the same item form one stack, so they fit a bag of size 1.
    EXPECT_FALSE(player.inventory().bagTooSmallFor({Reward::item(kBun), Reward::item(kBun)}));
    player.treasury().grant(Reward::item(kBun));
    EXPECT_FALSE(player.inventory().bagTooSmallFor({Reward::item(kBun)}));
    // The bag already holds its one stack, and a different item would need a second. The answer
    // names the bag that is too small.
    EXPECT_EQ(player.inventory().bagTooSmallFor({Reward::item(20901001)}), standin::Inventory::Bag::Items);
  });
}

TEST_F(StandinPlayer, WorkThatThrowsLeavesNoTrace) {
  const int64_t gold = client.player().common().money();
  standin::Game& game = host.server().game();
  const size_t population = game.players().all().size();
  // The work touches money, a new player, the player's own part, a shared part and an outgoing
  // message before the unknown item 1234 makes it throw. All five have to be undone together.
  EXPECT_FALSE(game.transact([&] {
    Player& player = game.players().at(client.account().playerId);
    player.treasury().grant(Reward::gold(5));
    player.part<record::Friends>().add_friend_id(game.createPlayer("").id());
    game.shared<record::Friends>().add_friend_id(1);
    player.send(proto::PingPong());
    player.treasury().grant(Reward::item(1234));
  }));
  EXPECT_TRUE(log.takeError("1234"));

  // An empty edit gives anything left over from the failed work a chance to reach the client.
  client.edit([](Player&) {});
  EXPECT_THAT(client.takeNames(), IsEmpty());
  EXPECT_EQ(client.player().common().money(), gold);
  EXPECT_THAT(client.player().part<record::Friends>().friend_id(), IsEmpty());
  EXPECT_THAT(game.shared<record::Friends>().friend_id(), IsEmpty());
  EXPECT_EQ(game.players().all().size(), population);
}

TEST_F(StandinPlayer, StaminaReturnsUpToItsCapOnlineAndOffline) {
  client.edit([](Player& player) {
    // Starting from the full 120 this leaves 20, which explains the 21 after one step of 360
    // seconds.
    ASSERT_TRUE(player.treasury().spend(Reward::of(Kind::Stamina, 100)));
    player.treasury().grant(Reward::of(Kind::Token, 5));
  });
  client.takeNames();
  // One second before the step is due nothing may be sent; the next tick completes it.
  host.tick(359);
  EXPECT_THAT(client.takeNames(), IsEmpty());
  host.tick(1);
  const auto stamina = client.take<proto::PlayerDailyChangedInformation>().spirit();
  EXPECT_EQ(stamina.current(), 21);
  EXPECT_EQ(stamina.next_refresh_time(), host.now() + 360);

  // With the clock set back a day, the old refresh time would lie more than a day ahead, so it has
  // to be counted anew from the present.
  host.skip(-base::kDay);
  EXPECT_EQ(client.player().daily().spirit().next_refresh_time(), host.now() + 360);

  host.logInElsewhere(client.account());
  // Three days hold 720 steps of 360 seconds, far more than the missing stamina, so the cap of 120
  // has to stop it.
  host.skip(3 * base::kDay);
  StandinClient later(host);
  later.logIn(client.account());
  const auto daily = later.take<proto::PlayerDailyChangedInformation>();
  EXPECT_EQ(daily.spirit().current(), 120);
  EXPECT_EQ(daily.command().current(), 15);
  EXPECT_THAT(later.takeNames(), testing::Not(testing::Contains("InstanceRefresh")));
}

}  // namespace
