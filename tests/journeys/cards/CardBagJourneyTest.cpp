#include "client/model/card_bag/CardSales.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/PlayStatesCardListItem.h"
#include "journeys/cards/CardBagJourney.h"
#include "support/driver/Sight.h"

namespace client {
namespace {

using Type = CardBgalistType;

// The highest grade among the idle cards that wear nothing, which the stand-in will buy.
int saleableCardGrade() {
  // Stays 0 when each idle card wears something; the test then stops at its ASSERT_GT before it
  // opens the filter.
  int grade = 0;
  for (const auto& card : package().getIdleCardsExt()) {
    if (!card->getWeapon() && !card->getArmor() && !card->getAccessory())
      grade = std::max(grade, card->getMaxGrade());
  }
  return grade;
}

// Takes the grade of the first idle piece, not the highest one: any grade with at least one unworn
// piece gives the filter something to select. With no idle piece the result is 0.
int saleablePieceGrade() {
  const auto free = package().getIdleEquipments();
  return free.empty() ? 0 : free.front()->getMaxGrade();
}

TEST_F(CardBagJourney, IdleCardsOfAGradeAreSoldAllAtOnceAndTheirCoinsFloat) {
  openBag();
  EXPECT_EQ(bag().getListType(), Type::CARDS);
  picture("card-bag-cards");

  game.tap("bn_sale");
  EXPECT_EQ(bag().getListType(), Type::CARDS_SALE);
  picture("card-bag-card-sale");

  const int grade = saleableCardGrade();
  ASSERT_GT(grade, 0);
  filterBy(grade);
  game.tap("bn_selectAll");
  picture("card-bag-card-selected");

  const size_t cards = package().getAllCards().size();
  const int64_t coins = serverCoins();
  game.tap("bn_confirm");
  game.advance(0.3);
  // Only grades from 3 up bring up the question, so a grade 2 sale goes straight to the wait
  // below. Unanswered, the question would hold back the sale.
  if (grade >= 3) {
    game.waitForText(_tr("sale high rank cards?"), 1);
    picture("card-bag-high-rank-question");
    game.tapText(_tr("ok"));
  }
  game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the sale");
  game.advance(0.4);
  // Taken directly, since the picture() helper would first advance another 0.8 and show a later
  // moment of the float.
  game.picture("cards/card-bag-coins-float");
  EXPECT_GT(serverCoins(), coins);
  EXPECT_EQ(player().getCoin(), serverCoins());
  EXPECT_LT(package().getAllCards().size(), cards);
  EXPECT_EQ(bag().getListType(), Type::CARDS_SALE) << "a sale keeps the bag in its sale list";
  for (const int id : cardSales().lastSold()) EXPECT_FALSE(package().getCardById(id));

  game.tap("btnBack");
  EXPECT_EQ(bag().getListType(), Type::CARDS);
  for (const auto& card : package().getAllCards()) EXPECT_FALSE(card->isSelected);
}

TEST_F(CardBagJourney, UnwornEquipmentIsSoldFromTheEquipmentTab) {
  openBag();
  game.tap("tab2");
  EXPECT_EQ(bag().getListType(), Type::EQUIPMENTS);
  picture("card-bag-equipment");

  game.tap("bn_sale");
  EXPECT_EQ(bag().getListType(), Type::EQUIPMENTS_SALE);
  picture("card-bag-equipment-sale");
  const int grade = saleablePieceGrade();
  ASSERT_GT(grade, 0);
  filterBy(grade);
  game.tap("bn_selectAll");
  picture("card-bag-equipment-selected");

  const size_t pieces = package().getAllEquipments().size();
  const int64_t coins = serverCoins();
  game.tap("bn_confirm");
  game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the sale");
  game.advance(0.4);
  game.picture("cards/card-bag-equipment-coins-float");
  EXPECT_GT(serverCoins(), coins);
  EXPECT_LT(package().getAllEquipments().size(), pieces);
  // Checked while the sale list is still open, so the sale itself must have cleared the marks, not
  // the way back.
  for (const auto& piece : package().getAllEquipments()) EXPECT_FALSE(piece->isSelected);

  // The first back leaves the sale list for the equipment tab, the second leaves the bag for the
  // city.
  game.tap("btnBack");
  game.tap("btnBack");
  game.waitForHome();
}

// Rows are marked one at a time by a tap anywhere on them; select all then takes the rest, and back leaves
// nothing marked.
TEST_F(CardBagJourney, SaleRowsAreMarkedByTapsAndBackClearsTheMarks) {
  openBag();
  game.tap("bn_sale");
  game.advance(1);
  const auto rows = [] {
    std::vector<PlayStatesCardListItem*> shown;
    for (auto* node : support::sight::shownNodes(
             [](const engine::Node& n) { return dynamic_cast<const PlayStatesCardListItem*>(&n); }))
      shown.push_back(static_cast<PlayStatesCardListItem*>(node));
    // Sorted by falling height, so index 0 is the topmost row whatever order the search returns.
    std::ranges::sort(shown, std::greater{}, [](const auto* row) { return row->worldBounds().center().y; });
    return shown;
  };
  ASSERT_GE(rows().size(), 3u);
  int64_t total = 0;
  // Keeps the cards rather than their rows, so the marks can still be checked once the sale list
  // is gone.
  std::vector<CardPtr> marked;
  for (int i = 0; i < 3; ++i) {
    PlayStatesCardListItem* row = rows()[i];
    const CardPtr card = row->getCard();
    game.tapAt(row->worldBounds().center() + engine::Vec2{120, 0});
    game.advance(0.7);
    EXPECT_TRUE(card->isSelected) << i;
    EXPECT_TRUE(row->getSelected()) << i;
    total += card->getSalePrice();
    marked.push_back(card);
  }
  EXPECT_EQ(game.textOf("label_selectedNum"), "3");
  EXPECT_EQ(game.textOf("label_salePrice"), std::to_string(total));
  EXPECT_FALSE(game.shows("selectAllIcon")) << "marking one by one leaves the select-all icon alone";

  // A second tap on a marked row takes its mark off. With prices of 100, 200 and 300 the total
  // falls from 600 to 400 and the count from 3 to 2.
  game.tapAt(rows()[1]->worldBounds().center() + engine::Vec2{120, 0});
  game.advance(0.3);
  EXPECT_FALSE(marked[1]->isSelected);
  EXPECT_EQ(game.textOf("label_selectedNum"), "2");
  EXPECT_EQ(game.textOf("label_salePrice"), std::to_string(total - marked[1]->getSalePrice()));

  game.tap("btnBack");
  EXPECT_EQ(bag().getListType(), Type::CARDS);
  for (const auto& card : marked) EXPECT_FALSE(card->isSelected);
  EXPECT_FALSE(game.shows("label_selectedNum")) << "the tool bar goes with the last mark";
}

}  // namespace
}  // namespace client
