/*
 * Pins the exact order in which cards, equipment and bag stacks are listed. Each test logs in with
 * a few records that differ in the keys under test, sorts a copy of the package's list and
 * compares the ids. Ties are part of the expectation, so the sorting method matters as well as the
 * comparison.
 */
#include "client/model/package/ItemOrder.h"

#include "InventoryTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using ItemOrderModel = InventoryTest;

// Cards 1 and 2 are equal in rarity, and a stable sort would keep them as 1, 2. Exchanging card 1
// with card 3 leaves 3, 2, 1, so a library sort is no drop-in replacement.
TEST_F(ItemOrderModel, SwapsDecideTheOrderOfEqualKeys) {
  logIn(list("card", {card(1, kRareGeneral), card(2, kRareGeneral), card(3)}));
  auto cards = package().getAllCards();
  sortItems(cards, SortType::RARE_UP);
  EXPECT_THAT(ids(cards), ElementsAre(3, 2, 1));
}

TEST_F(ItemOrderModel, CardListsGroupFormationsMinersAndExperienceCards) {
  logIn(list("card", {card(1, kExpCard), card(2, kGeneral, "experience: 300 state: MINE_NORMAL"),
                      card(3, kRareGeneral), card(4, kRareGeneral, "experience: 100"), card(5), card(6)}) +
        "battle {" + formation("NORMAL_1", {3}) + formation("PVP", {6}) + "}");
  const auto sorted = [](auto sort) {
    // Every sort starts from a fresh copy, so no result depends on the sort before it.
    auto cards = package().getAllCards();
    sort(cards);
    return ids(cards);
  };
  using enum SortType;
  EXPECT_THAT(sorted([](auto& cards) { sortCards(cards); }), ElementsAre(6, 3, 5, 2, 4, 1));
  EXPECT_THAT(sorted([](auto& cards) { sortCards(cards, LEVEL_UP, RARE_DOWN, false); }),
              ElementsAre(3, 6, 1, 4, 2, 5));
  // Formation cards 6 and 3 lead, miner 2 falls behind the idle cards and experience card 1
  // closes. Rarity weighs before level: card 5 at level 1 precedes the rarer card 4 at level 2 in
  // spite of LEVEL_DOWN.
  EXPECT_THAT(sorted([](auto& cards) { sortCards(cards, LEVEL_DOWN, RARE_UP, true, true); }),
              ElementsAre(6, 3, 5, 4, 2, 1));
  EXPECT_THAT(sorted([](auto& cards) { sortCardsForRebornList(cards); }), ElementsAre(4, 5, 1, 2, 3, 6));

  package().getCardById(4)->setSurmountFlag(Card::Readiness::Ready);
  package().getCardById(6)->setSurmountFlag(Card::Readiness::Ready);
  // Readiness outranks the rest, so card 6 leads although it stands in a formation.
  EXPECT_THAT(sorted([](auto& cards) { sortSurmountCards(cards, LEVEL_UP); }), ElementsAre(6, 4, 1, 2, 5, 3));
}

TEST_F(ItemOrderModel, EquipmentPutsTheWantedDesignFirstAndWornPiecesLast) {
  addEquipment(kSword + 1, "equip_rank: 2");
  // This has the same rank as the design above, so quality alone puts piece 5 before piece 4.
  addEquipment(kSword + 2, "equip_rank: 2 quality: 1");
  logIn(list("card", {card(1)}) + list("equipment", {piece(1, kSword + 2, "card_id: 1"), piece(2, kShield),
                                                     piece(3), piece(4, kSword + 1), piece(5, kSword + 2)}));
  auto pieces = package().getAllEquipments();
  sortEquipments(pieces);
  EXPECT_THAT(ids(pieces), ElementsAre(5, 4, 3, 2, 1));
  sortEquipments(pieces, true, kShield / 100, true);
  EXPECT_THAT(ids(pieces), ElementsAre(1, 5, 4, 3, 2));
}

TEST_F(ItemOrderModel, TheBagLeadsWithBoxesAndMovesCombinableChipsForward) {
  addItem(kOre + 1, iType_CardChip, 1, "item_seqence: 5");
  addItem(kOre + 2, iType_CardChip, 1, "item_seqence: 6");
  addItem(kOre + 3, iType_ExpCard, 1, "item_seqence: 9");
  addItem(kOre + 4, iType_ItemBoxZorbit, 1, "item_seqence: 9");
  addItem(kOre + 5, iType_ItemBoxZorbit, 1, "item_seqence: 8");
  for (const int chip : {kOre + 1, kOre + 2}) {
    putRow<cfg::CombineSummaryConfig>(
        fmt::format("id: {0} consume {{ array: [6, {0}, 10] }} consume {{ array: [4, 0, 999999] }}", chip));
  }
  // Ten chips are needed: stack 2 has exactly ten and stack 1 is one short. Stack 3 has a higher
  // sequence than box 5 but still comes after it, as the type weighs first.
  logIn(list("item", {stack(1, kOre + 1, 9), stack(2, kOre + 2, 10), stack(3, kOre + 3, 1),
                      stack(5, kOre + 5, 1), stack(4, kOre + 4, 1), stack(6, kOre, 1)}));
  auto stacks = package().getPropsArray();
  sortProps(stacks);
  EXPECT_THAT(ids(stacks), ElementsAre(4, 5, 3, 6, 2, 1));
}

}  // namespace
}  // namespace client
