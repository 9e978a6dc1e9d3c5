#include "client/model/card_bag/CardSales.h"
#include "client/model/player/Player.h"
#include "journeys/cards/CardBagJourney.h"

namespace client {
namespace {

using Type = CardBgalistType;

// The highest grade among the idle cards that wear nothing, which the stand-in will buy.
int saleableCardGrade() {
  int grade = 0;
  for (const auto& card : package().getIdleCardsExt()) {
    if (!card->getWeapon() && !card->getArmor() && !card->getAccessory())
      grade = std::max(grade, card->getMaxGrade());
  }
  return grade;
}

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
  if (grade >= 3) {
    game.waitForText(_tr("sale high rank cards?"), 1);
    picture("card-bag-high-rank-question");
    game.tapText(_tr("ok"));
  }
  game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the sale");
  game.advance(0.4);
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
  for (const auto& piece : package().getAllEquipments()) EXPECT_FALSE(piece->isSelected);

  game.tap("btnBack");
  game.tap("btnBack");
  game.waitForHome();
}

}  // namespace
}  // namespace client
