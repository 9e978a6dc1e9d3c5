/*
 * Checks how the package keeps cards, equipment and stacks in step with the server. A login
 * replaces the whole state, while a sync applies single changes to it, and both must leave cards
 * and their equipment pointing at each other. Tests read the result back through the package, the
 * player and the collection book, or through the requests that were sent in answer. Pointers taken
 * before a sync are reused after it on purpose, since an update has to reach the object already
 * handed out.
 */
#include "InventoryTest.h"
#include "client/common/EventType.h"
#include "client/model/collection/CollectionCard.h"
#include "client/model/collection/Illustrated.h"
#include "config/player.pb.h"
#include "protocol/home.pb.h"
#include "protocol/quest.pb.h"
#include "protocol/sync.pb.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PackageModel = InventoryTest;

TEST_F(PackageModel, AFullStateLinksWearersSkipsUnknownRowsAndReplacesTheLastOne) {
  // Card 2, piece 8 and stack 20 have config ids without a row and are dropped. Sword 9 names the
  // dropped card as its wearer, so it has to end up idle.
  logIn(list("card", {card(1, kGeneral, "armor: 7"), card(2, 19999999), card(3)}) +
        list("equipment",
             {piece(7, kShield, "card_id: 1"), piece(8, 39999999), piece(9, kSword, "card_id: 2")}) +
        list("item", {stack(20, 29999999, 1), stack(21, kOre, 3)}));
  EXPECT_THAT(ids(package().getAllCards()), ElementsAre(1, 3));
  EXPECT_EQ(package().getCardById(1)->getArmor()->getCard(), package().getCardById(1));
  EXPECT_THAT(ids(package().getIdleEquipments()), ElementsAre(9));
  EXPECT_THAT(ids(package().getPropsArray()), ElementsAre(21));
  EXPECT_THAT(takeSent<proto::ChangeAvatar>(), IsEmpty());

  package().sortingCards();
  // The idle and battle lists were just built from the old cards and must not outlive them. Avatar
  // 1 belongs to no owned card, so the player gets the unit root of the only card, and the server
  // is told.
  logIn("id: 2 common { avatar: 1 }" + list("card", {card(5, kRareGeneral)}));
  EXPECT_FALSE(package().getCardById(1));
  EXPECT_THAT(ids(package().getIdleCards()), ElementsAre(5));
  // The second state does not mention equipment or items at all, and that still empties them.
  EXPECT_THAT(package().getAllEquipments(), IsEmpty());
  EXPECT_THAT(package().getPropsArray(), IsEmpty());
  EXPECT_EQ(player().getAvatar(), kRareGeneral / 100);
  EXPECT_EQ(takeSent<proto::ChangeAvatar>().at(0).avatar_id(), kRareGeneral / 100);
}

TEST_F(PackageModel, ASyncLinksBothSidesWhateverItsOrder) {
  logIn(list("card", {card(1)}));
  // The sword names card 2 before that card exists, so links can only be settled once all records
  // are in.
  sync(change("equipment", "Add", piece(7, kSword, "card_id: 2")) +
       change("card", "Add", card(2, kGeneral, "weapon: 7")));
  const auto sword = package().getEquipmentById(7);
  const auto second = package().getCardById(2);
  EXPECT_EQ(sword->getCard(), second);
  EXPECT_EQ(second->getWeapon(), sword);

  // The sword moves from card 2 to card 1. Its own record comes first, while card 2 still holds
  // it, and the later update of card 2 must not undo the new link.
  sync(change("equipment", "Update", piece(7, kSword, "card_id: 1")) + change("card", "Update", card(2)) +
       change("card", "Update", card(1, kGeneral, "weapon: 7")));
  EXPECT_FALSE(second->getWeapon());
  EXPECT_EQ(sword->getCard()->getWeapon(), sword);

  sync(change("card", "Remove", card(1)));
  // Only the card was removed. The sword's own record still names a wearer, and hasCard goes by
  // that.
  EXPECT_TRUE(sword->hasCard());
}

TEST_F(PackageModel, AFaultyRecordChangesNothingAndTheRestIsApplied) {
  logIn(list("card", {card(1, kGeneral, "weapon: 7 experience: 200")}) +
        list("equipment", {piece(7, kSword, "card_id: 1 level: 3 skill { type: 1 data: 5 state: Normal }")}));
  int count = 0;
  // In turn: level 0, an unknown design, an attribute without a state, an unknown type, and type 0
  // on a candidate. Most of them name the shield, so a record applied halfway would show as a
  // changed config id.
  for (const auto& faulty :
       {piece(7, kShield, "level: 0"), piece(7, 39999999), piece(7, kShield, "skill { type: 1 }"),
        piece(7, kShield, "skill { type: 44 state: Normal }"),
        piece(7, kShield, "skill { type: 0 state: Replaced }")}) {
    // The sound card comes last, after two refused records, to show that the rest of the sync goes
    // on. Each round adds one, with ids from 11 to 15.
    sync(change("equipment", "Update", faulty) + change("card", "Update", card(1, 19999999)) +
         change("card", "Add", card(10 + ++count)));
    const auto general = package().getCardById(1);
    EXPECT_EQ(general->getLevel(), 3);
    // 360 from level 3 and 5 from the sword.
    EXPECT_DOUBLE_EQ(general->getStrength(), 365);
    EXPECT_EQ(general->getWeapon()->getConfigId(), kSword);
    EXPECT_EQ(general->getWeapon()->getCard(), general);
    EXPECT_EQ(package().getAllCards().size(), 1 + count);
  }
}

TEST_F(PackageModel, AnAddOverwritesAHeldStackAndCountZeroRemovesIt) {
  logIn(list("item", {stack(20, kOre, 3)}));
  // The ore is already held as stack 20, so the Add sets that stack to 5 and keeps its id; it
  // neither sums to 8 nor opens stack 21. The record with the unknown action is ignored, or the
  // count would be 9.
  sync(change("item", "Add", stack(21, kOre, 5)) + change("item", "UNKNOWN", stack(20, kOre, 9)));
  EXPECT_THAT(ids(package().getPropsArray()), ElementsAre(20));
  EXPECT_EQ(package().getPropsNumByConfigId(kOre), 5);
  sync(change("item", "Update", stack(20, kOre, 0)));
  EXPECT_THAT(package().getPropsArray(), IsEmpty());
}

TEST_F(PackageModel, BattleAndIdleListsFollowTheAttackFormationAndRemovals) {
  logIn(list("card", {card(3), card(1), card(2), card(4, kExpCard), card(5, kGeneral, "state: MINE_WORK"),
                      card(6, kRareGeneral)}) +
        "battle {" + formation("NORMAL_1", {3, 1}) + formation("PVP", {2}) + "}");
  // The records do not say so, and nothing has asked for the lists yet.
  EXPECT_TRUE(package().getCardById(3)->isInAttackFormation());
  // The card asked about, 6, is left out, as are miner 5 and the attackers 1 and 3. Card 2 stands
  // only in the PVP line-up and counts as idle. Experience card 4 is listed here but not by
  // getIdleCards.
  EXPECT_THAT(ids(package().getIdleCardsExt(6)), ElementsAre(2, 4));
  EXPECT_THAT(ids(package().getBattleCards()), ElementsAre(1, 3));
  EXPECT_TRUE(package().getCardById(3)->getIsBoss());
  EXPECT_THAT(ids(package().getIdleCards()), ElementsAre(2, 6));

  const auto regrouped = "battle {" + formation("NORMAL_1", {1, 6}) + "}";
  // With needSync false the new line-up is ignored: card 6 stays idle, and only the removal of
  // card 2 takes effect.
  sync("battle { needSync: false " + regrouped + "}" + change("card", "Remove", card(2)));
  EXPECT_THAT(ids(package().getIdleCards()), ElementsAre(6));
  sync("battle { needSync: true " + regrouped + "}");
  // Now cards 1 and 6 attack, which sets card 3 free.
  EXPECT_THAT(ids(package().getIdleCards()), ElementsAre(3));
}

// Only a rise is announced: a server that lowers the level is taken at its word, without the show.
TEST_F(PackageModel, ANewLevelIsAnnouncedBeforeItIsSetExceptInBattleOrWhenItFalls) {
  logIn();
  std::vector<int> levelsSeen;
  // The observer records the level the player has at that moment. For the rises to 50 and 51 it
  // must still see 49 and 50, so that a listener can show the old level next to the new one.
  engine::notifications().observe(EventType::PLAYER_LEVEL_UP, this,
                                  [&] { levelsSeen.push_back(player().getLevel()); });
  sync("common {" + common() + "}");
  sync("common {" + common("level: 49") + "}");
  EXPECT_EQ(player().getLevel(), 49);
  sync("common {" + common("level: 50") + "}");
  sync("common {" + common("level: 51") + "}");
  // From here on only the last sync counts: in battle the rise to 52 is not announced, yet the
  // level is set and the channel is still told.
  device.calls.clear();
  navigator.current = ControllerType::BATTLE_CONTROLLER;
  channels.loginChannel = "u9";
  sync("common {" + common("level: 52 money: 5") + "}");

  EXPECT_THAT(levelsSeen, ElementsAre(49, 50));
  EXPECT_EQ(player().getLevel(), 52);
  EXPECT_THAT(device.calls, ElementsAre(testing::EndsWith(".userUpgrade(52, 玄德, , 无帮派, 1000, 0)")));
}

TEST_F(PackageModel, EvenAnEmptySyncAsksForTheTasksButAnAbsentOneDoesNot) {
  logIn();
  gameData().setInitSysComplete(true);
  // Clears the requests sent so far, so that the count below covers only the next two calls.
  takeSent<proto::AskForTaskState>();
  // An empty block that was received still counts. The default instance passed next is what
  // protobuf returns for an absent message; its content is just as empty, so only its identity
  // tells the two apart.
  sync("");
  package().parseClientSyncMsg(proto::ClientSync::default_instance());
  EXPECT_EQ(takeSent<proto::AskForTaskState>().size(), 1);
}

TEST_F(PackageModel, GainsListEveryRiseInOrder) {
  addItem(kOre + 1, iType_TalentPoint);
  addItem(kOre + 2, iType_Box);
  logIn(list("item", {stack(20, kOre, 3), stack(21, kOre + 2, 5)}));
  // The block is only parsed, not applied, because gains are the difference between it and what
  // the package holds now.
  const auto block = support::parse<proto::ClientSync>(
      "common {" + common("coin: 99 point: 10 jianghun: 4") +
      "} changed_information { spirit { current: 120 } }" + change("card", "Add", card(1)) +
      change("equipment", "Add", piece(7)) + change("equipment", "Update", piece(8)) +
      change("item", "Update", stack(20, kOre, 5)) + change("item", "Update", stack(21, kOre + 2, 3)) +
      change("item", "Add", stack(22, kOre + 1, 6)));

  using namespace resource_icon;
  // Stack 20 rises from 3 to 5 and counts as 2, stack 21 falls and is left out, and the updated
  // piece 8 is no gain. The order is fixed by kind and not by the block: items come before
  // equipment, then cards, with spirit last.
  EXPECT_THAT(
      package().getGainedItemsExt(block),
      ElementsAre(GainedItem::picture(kMoney, 10), GainedItem::picture(kCardSoul, 4),
                  GainedItem{kRewardItem, kOre, {}, 2}, GainedItem{kRewardItem, kOre + 1, kTalentPoint, 6},
                  GainedItem{kRewardEquipment, kSword, {}, 1}, GainedItem{kRewardCard, kGeneral, {}, 1},
                  GainedItem::picture(kSpirit, 20)));
}

TEST_F(PackageModel, ChipsTakeNoRoomAndCellsPastTheTableCostAsTheLast) {
  addItem(kOre + 1, iType_CardChip);
  logIn("common { limit { max_item_bag_size: 2 max_backup_card_bag_size: 1 } }" +
        list("card", {card(1), card(2)}) + list("item", {stack(20, kOre, 3), stack(21, kOre + 1, 5)}));
  // The chips take no cell, so one of two is used: one more fits, two do not. The card bag holds
  // two with room for one, so even a request for no more cards fails.
  EXPECT_TRUE(package().checkItemBagEnoughSpace(1));
  EXPECT_FALSE(package().checkItemBagEnoughSpace(2));
  EXPECT_FALSE(package().checkCardBagEnoughSpace(0));

  clearTable<cfg::CostConfig>();
  putRow<cfg::CostConfig>("id: 1 type: 1 min_count: 1 max_count: 5 cost: 10");
  putRow<cfg::CostConfig>("id: 2 type: 1 min_count: 6 max_count: 8 cost: 20");
  // A decoy: its range covers cell 50, but it is of another type, so the price stays that of the
  // last type 1 row.
  putRow<cfg::CostConfig>("id: 3 type: 2 min_count: 7 max_count: 99 cost: 30");
  EXPECT_EQ(Package::getBagCellPrice(5), 10);
  EXPECT_EQ(Package::getBagCellPrice(6), 20);
  EXPECT_EQ(Package::getBagCellPrice(50), 20);
}

TEST_F(PackageModel, TheBookRemembersGeneralsAndEquipmentOnceOwned) {
  // The book lists a general by the row of its top grade, which the fixture alone does not
  // provide. Rank 1 of at most 1 makes this that row, shown as grade 2.
  addUnit(kGeneral + 1, "card_rank: 1");
  addEquipment(kSword + 4, "equip_rank: 4 rare: 5");
  logIn("collection { object { id: 199901 state: HasMeeted } object { id: 199902 state: HasOwned } }");
  const auto& book = *player().getIllustratedInstance();
  EXPECT_EQ(book.getCardByUnitRoot(199901)->getGrade(), 2);
  EXPECT_EQ(book.getCardByUnitRoot(199901)->getState(), proto::CardPicture::HasMeeted);
  EXPECT_FALSE(book.getCardByUnitRoot(kRareGeneral / 100));  // It has no row of its top grade.
  EXPECT_FALSE(book.getCardByUnitRoot(kExpCard / 100));
  EXPECT_FALSE(book.getEquipmentByEquipRoot(kSword / 100)->hasOwned);
  EXPECT_FALSE(book.getEquipmentByEquipRoot(kShield / 100));

  sync(change("collection", "Update", "id: 199901 state: HasOwned") + change("equipment", "Add", piece(7)) +
       change("equipment", "Add", piece(8, kShield)));
  // Losing the entry or the piece must not undo what the book has recorded.
  sync(change("collection", "Remove", "id: 199901") + change("equipment", "Remove", piece(7)));
  EXPECT_EQ(book.getCollectionCardsOwend().size(), 1);
  EXPECT_TRUE(book.getEquipmentByEquipRoot(kSword / 100)->hasOwned);
  // The sword owned has rank 0; the book shows the highest design of its root.
  EXPECT_EQ(book.getEquipmentByEquipRoot(kSword / 100)->rank, 4);
  // The shield had no entry before and gets one by being owned.
  EXPECT_TRUE(book.getEquipmentByEquipRoot(kShield / 100)->hasOwned);

  logIn("id: 2");
  // The book is fetched again, since the reference above was taken before this login.
  EXPECT_THAT(player().getIllustratedInstance()->getCollectionCardsOwend(), IsEmpty());
}

}  // namespace
}  // namespace client
