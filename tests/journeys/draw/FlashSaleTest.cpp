/*
 * Plays the limited-time draw through its screens and checks what the server charges and what the
 * player sees. The long walk runs from the draw hall to one country's detail, through a free draw
 * and a ten-draw to the weekly preview, and back to the hall. Its steps depend on their order: the
 * gold read before the free draw is the base of both price checks, and the draw count after the
 * ten-draw includes the free one. A second walk opens the preview straight from the hall, and a
 * plain test covers the splitting of names into lines.
 */
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/draw/CardFlashSale.h"
#include "client/model/player/Player.h"
#include "client/view/draw/CardFlashDetailView.h"
#include "client/view/draw/CardFlashSaleItem.h"
#include "client/view/draw/CardFlashSalePreview.h"
#include "client/view/draw/CardFlashSaleView.h"
#include "client/view/draw/LotteryResult.h"
#include "client/view/draw/LotteryView.h"
#include "config/card.pb.h"
#include "engine/text/BitmapLabel.h"
#include "journeys/draw/DrawJourney.h"

namespace client {
namespace {

class ShopJourneyDrawFlashSale : public DrawJourney {};

TEST_F(ShopJourneyDrawFlashSale, ACountryDrawsFreeThenTenAndCountsDownToItsStar) {
  openHall();
  game.tap("flashSaleBtn");
  game.waitFor("CardFlashSaleView", 2);
  game.advance(0.5);
  picture("flash_hall");
  // Each star's name stands in the drawn letters of generals' names, one character to a line.
  for (int country = 1; country <= 4; ++country) {
    // The pool depends on the weekday as well as the country, so the expected star is looked up at
    // run time and the test holds on whatever day it runs.
    const int star = CardFlashSale::poolOf(country, CardFlashSale::weekday()).front();
    const auto name = CardFlashSaleItem::verticalName(AllConfig::unit().at(star).unit_cardname());
    bool isShown = false;
    // A match on one of the four tiles is enough, so the order of the tiles is left open.
    for (size_t tile = 0; tile < 4; ++tile)
      isShown = isShown || game.node<engine::BitmapLabel>("flashStarName", tile).text() == name;
    EXPECT_TRUE(isShown) << name;
  }
  game.tap("flashRecruit2");
  game.waitFor("CardFlashDetailView", 2);
  game.advance(0.5);
  picture("flash_detail");
  EXPECT_TRUE(CardFlashSale::isFree());

  const int64_t gold = serverGold();
  game.tap("flashOnceBtn");
  waitForReply();
  game.advance(4);
  picture("flash_single");
  EXPECT_EQ(serverGold(), gold) << "the free draw costs nothing";
  EXPECT_FALSE(CardFlashSale::isFree());
  game.tapAt({40, 300});
  game.advance(0.5);

  game.tap("flashTenBtn");
  waitForReply();
  game.advance(5);
  picture("flash_ten");
  const auto prices = CardFlashSale::pricesOf(2);
  EXPECT_EQ(serverGold(), gold - prices.ten);
  // One free draw and ten paid ones make 11, so the free draw counts towards the total too.
  EXPECT_EQ(player().getDrawCardGreatCount(), 11);
  EXPECT_EQ(CardFlashSale::drawsToGuarantee(prices.guarantee), 9);
  game.tap("confirmBtn");
  game.advance(0.5);
  EXPECT_FALSE(game.find<LotteryResult>());

  game.tap("flashPreviewBtn");
  game.advance(0.6);
  ASSERT_TRUE(game.find<CardFlashSalePreview>());
  EXPECT_EQ(game.find<CardFlashSalePreview>()->shownCountry(), 2);
  picture("flash_week_preview");

  game.tap("closeBtn");
  game.advance(0.5);
  game.tap("btnBack");
  game.waitFor("CardFlashSaleView", 2);
  game.tap("btnBack");
  game.waitFor("LotteryView", 2);
}

TEST_F(ShopJourneyDrawFlashSale, TheHallOpensTheWeeklyPreviewOnTheFirstCountry) {
  openHall();
  game.tap("flashSalePreviewBtn");
  game.advance(0.6);
  ASSERT_TRUE(game.find<CardFlashSalePreview>());
  // Opened from the hall, no country has been chosen yet, so the preview starts on 1; from the
  // detail of country 2 it starts on 2.
  EXPECT_EQ(game.find<CardFlashSalePreview>()->shownCountry(), 1);
  picture("hall_week_preview");
}

}  // namespace
}  // namespace client

namespace client {
namespace {

// Names of one, two, three and four bytes a character stand one character to a line.
TEST(ShopJourneyDrawNames, AVerticalNameBreaksAfterEveryWholeCharacter) {
  EXPECT_EQ(CardFlashSaleItem::verticalName("关羽"), "关\n羽");
  // Three characters of one, two and four bytes get two breaks: a break goes between characters,
  // not inside one and not after the last.
  EXPECT_EQ(CardFlashSaleItem::verticalName("A\xC3\xA9\xF0\x9F\x90\x89"), "A\n\xC3\xA9\n\xF0\x9F\x90\x89");
  EXPECT_EQ(CardFlashSaleItem::verticalName(""), "");
}

}  // namespace
}  // namespace client
