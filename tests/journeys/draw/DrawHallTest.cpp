#include "client/framework/Localization.h"
#include "client/model/draw/Lottery.h"
#include "client/model/hub/Feature.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/collection/CollectionCardView.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/draw/CardAwardNotifyView.h"
#include "client/view/draw/LotteryResult.h"
#include "client/view/draw/LotteryView.h"
#include "journeys/draw/DrawJourney.h"

namespace client {
namespace {

using Side = Lottery::Side;

// Adds nothing to its base. A fixture class of its own gives the tests a suite name of their own.
class ShopJourneyDrawHall : public DrawJourney {};

TEST_F(ShopJourneyDrawHall, AFreeDrawOpensTheChestFlipsTheCardAndStartsTheCountdown) {
  openHall();
  picture("hall");
  // Zero or less means that the free draw is ready now.
  EXPECT_LE(Lottery::secondsToFree(Side::item), 0);
  openSide("right");
  EXPECT_EQ(game.textOf("freshTime"), _tr("lottery_cur_free"));
  picture("hall_item_page");

  // Both counts are taken before the draw, to be compared with the state after it.
  const int cards = serverCards();
  const int64_t bags = package().getPropsNumByConfigId(kDrawBag);
  game.tap("rightOneBtn");
  waitForReply();
  game.advance(0.6);
  picture("single_chest");
  game.advance(1.6);
  picture("single_card");
  EXPECT_GT(Lottery::secondsToFree(Side::item), 0) << "the free draw is used";
  EXPECT_EQ(package().getPropsNumByConfigId(kDrawBag), bags) << "a free draw costs nothing";
  // Either the server holds one card more or the results hold chips, and both raise this sum by at
  // least 1.
  EXPECT_GE(serverCards() + int(lottery().results().chips.size()), cards + 1);

  // A general already owned comes as chips, which hold the show until they have appeared: tap again then.
  for (int tap = 0; tap < 3 && game.find<LotteryResult>(); ++tap) {
    game.tapAt({40, 60});
    game.advance(1.2);
  }
  EXPECT_FALSE(game.find<LotteryResult>());
  EXPECT_NE(game.textOf("freshTime"), _tr("lottery_cur_free")) << "counts down from the full interval";
  picture("hall_countdown");
  EXPECT_FALSE(lottery().isLocked());
}
}  // namespace
}  // namespace client

namespace client {
namespace {

class ShopJourneyDrawTen : public DrawJourney {};

TEST_F(ShopJourneyDrawTen, MissingBagsAreBoughtWithGoldDuplicatesBecomeChipsAndTenMoreCanBeDrawn) {
  // Ten draws cost nine bags. With three in hand, six are missing, and at 200 gold each the offer
  // comes to 1200.
  openHall(withDrawBags(3));
  openSide("right");
  const int64_t gold = serverGold();
  game.tap("rightTenBtn");
  game.advance(0.5);
  const int64_t price = 6 * 200;
  EXPECT_TRUE(game.showsText(_tr("Need to boot%s{count}%{count}", {{"count", 6}, {"price", price}})));
  picture("ten_buy_offer");
  game.tapText(_tr("ok"));
  waitForReply();
  game.advance(1.4);
  picture("ten_chest");
  game.advance(1.4);
  // The reply has been taken in by now: the gold has fallen by the offer's price, and the three
  // bags held are used up along with the six bought.
  EXPECT_EQ(serverGold(), gold - price) << "each missing bag costs row 1's price";
  EXPECT_EQ(package().getPropsNumByConfigId(kDrawBag), 0);
  const auto& results = lottery().results();
  // Ten results come out for the nine bags, cards and chips taken together.
  EXPECT_EQ(results.cards.size() + results.chips.size(), 10u);
  EXPECT_FALSE(results.chips.empty()) << "the veteran owns some of the pool's generals";
  EXPECT_TRUE(game.shows("lblGainChipsTip"));
  // This wait also carries the show past the time in which its buttons are locked, so the next tap
  // counts.
  game.advance(2.3);
  picture("ten_result");

  game.tap("zaichou10ciBtn");
  game.advance(0.5);
  // The old result has to make way before the question for the next ten appears.
  EXPECT_FALSE(game.shows("zaichou10ciBtn"));
  // The first draw used up the bags, so this time all nine are bought, for 1800 gold.
  EXPECT_TRUE(game.showsText(_tr("Need to boot%s{count}%{count}", {{"count", 9}, {"price", 9 * 200}})));
  game.tapText(_tr("ok"));
  waitForReply();
  game.advance(5);
  // Both purchases together: 1200 and 1800 make 3000.
  EXPECT_EQ(serverGold(), gold - price - 9 * 200);
  game.tap("confirmBtn");
  game.advance(0.5);
  EXPECT_FALSE(game.find<LotteryResult>());
}

TEST_F(ShopJourneyDrawTen, ADrawWhoseHallWasLeftStillBringsItsCardsInOnce) {
  openHall();
  openSide("left");
  const int64_t loyalty = player().getLoyalty();
  game.tap("leftTenBtn");
  // Leaves the hall before the reply is in. The reply must then be taken in without the view that
  // asked for it.
  game.back();
  waitForReply();
  game.advance(1);
  EXPECT_FALSE(game.find<LotteryView>());
  // The cost is taken off exactly once, and the client agrees with the server about what is left.
  EXPECT_EQ(player().getLoyalty(), loyalty - Lottery::tenCost(Side::loyalty));
  EXPECT_EQ(player().getLoyalty(), game.serverPlayer().common().loyalty());
  // Equal numbers show that the cards were added neither twice nor not at all.
  EXPECT_EQ(int(package().getAllCards().size()), serverCards());
  EXPECT_FALSE(lottery().isLocked());
}

class ShopJourneyDrawPool : public DrawJourney {};

TEST_F(ShopJourneyDrawPool, TheLoyaltyTenDrawShowsSilverAndThePoolPreviewListsGeneralsByCountry) {
  openHall();
  picture("ticker");
  EXPECT_FALSE(gameData().drawTicker().getDraws().empty());
  // Two draws a page, each page a screen wide and 10 points low in the strip.
  const auto* shown = game.find<CardAwardNotifyView>();
  ASSERT_TRUE(shown);
  // The pages are siblings in the strip, so one of them leads to the rest through its parent.
  const auto& rows = shown->parent()->children();
  // Rounds up, so that an odd last draw still gets a page: five draws make three pages.
  EXPECT_EQ(rows.size(), (gameData().drawTicker().getDraws().size() + 1) / 2);
  // The pages stand side by side: the third, at index 2, begins at x 1280.
  for (size_t page = 0; page < rows.size(); ++page)
    EXPECT_EQ(rows[page]->position(), (engine::Vec2{640.0f * page, -10}));
  openSide("left");
  game.tap("leftTenBtn");
  waitForReply();
  game.advance(5);
  EXPECT_TRUE(game.shows("confirmBtn"));
  picture("ten_loyalty_result");
  game.tap("confirmBtn");
  game.advance(0.5);
  EXPECT_GT(gameData().drawTicker().getKey(), 0);

  // The open left side is put away before anything on the right is tapped.
  game.tap("leftDropBtn");
  game.advance(0.6);
  game.tap("rightPreviewBtn");
  game.advance(0.6);
  picture("pool_preview");
  game.tap("draw_pool_tab2");
  game.advance(0.3);
  picture("pool_preview_shu");
  game.tap("draw_pool_tab3");
  game.advance(0.3);
  EXPECT_TRUE(game.showsText("周瑜")) << "a five-star general of Wu in the item pool";

  // A tap on a general opens the card; a touch that ends 20 points aside opens nothing.
  const auto* general = game.find<CollectionCardView>();
  ASSERT_TRUE(general);
  game.drag(*general, {20, 0});
  game.advance(0.3);
  EXPECT_FALSE(game.find<OrbitCard>());
  game.tap(*general);
  game.advance(0.5);
  EXPECT_TRUE(game.find<OrbitCard>());
  picture("pool_preview_card");
}

}  // namespace
}  // namespace client

namespace client {
namespace {

class ShopJourneyDrawTicker : public DrawJourney {};

// The server names the general; one the tables do not know shows its draw without a head or stars.
TEST_F(ShopJourneyDrawTicker, ARowOfAnUnknownGeneralShowsTheNameAndTimeAlone) {
  openHall();
  // Builds the row by hand, to put a general the tables lack next to one they know.
  auto row = engine::make<CardAwardNotifyView>();
  row->initData({19999901, "某人", "2026/03/02/ 10:00:00"},
                CardAwardNotifyView::Entry{12050201, "他人", "昨天"});
  game.node("LotteryView").addChild(row);
  game.advance(0.1);
  EXPECT_TRUE(game.showsText("某人" + _tr("reward_font")));
  EXPECT_TRUE(game.showsText("2026/03/02/ 10:00:00"));
  // Counts the head views in a node and everything below it. A lambda cannot name itself, so it is
  // handed in as self, and the return type is written out because the body calls itself before any
  // return could settle it.
  const auto heads = [](const engine::Node& node, const auto& self) -> int {
    int count = dynamic_cast<const CardHeadView*>(&node) != nullptr;
    for (const auto& child : node.children()) count += self(*child, self);
    return count;
  };
  EXPECT_EQ(heads(*row, heads), 1) << "only the known general has a head";
}

}  // namespace
}  // namespace client

namespace client {
namespace {

class ShopJourneyDrawChecks : public DrawJourney {};

TEST_F(ShopJourneyDrawChecks, ShortLoyaltyPointsToMiningAndAFullCardBagToRefiningWithNothingSent) {
  // Sets up two obstacles at once: too little loyalty for a ten-draw, and a card limit equal to
  // the number of cards held, so that not one more fits.
  openHall(players::veteran().with([](standin::Player& player) {
    player.common().set_loyalty(899);
    player.common().mutable_limit()->set_max_backup_card_bag_size(player.state().card().card_size());
  }));
  game.tap("btnHelp");
  game.advance(0.5);
  picture("help");
  game.tapAt({320, 200});
  game.advance(0.5);

  openSide("left");
  game.tap("leftTenBtn");
  game.advance(0.5);
  // Both obstacles stand in the way of this draw, and the loyalty question is the one that
  // appears.
  EXPECT_TRUE(game.showsText(_tr("not_enough_loyalty")));
  EXPECT_FALSE(runningScene().isLoading());
  picture("not_enough_loyalty");
  game.tapText(_tr("cancel"));
  game.advance(0.5);
  // Turning the question down has to free the lock, or the single draw below could not start.
  EXPECT_FALSE(lottery().isLocked());

  // The single draw is free, so the low loyalty does not matter and the full bag is what stops it.
  game.tap("leftOneBtn");
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(_tr("card bag is full,clean up?"))) << "a free draw needs a place too";
  picture("card_bag_full");
  EXPECT_FALSE(runningScene().isLoading());
  EXPECT_FALSE(lottery().isLocked());
}

// The help hangs over the bars, on the scene, and still goes with the hall when the back key leaves it.
TEST_F(ShopJourneyDrawChecks, TheHelpLeavesWithTheHall) {
  openHall();
  game.tap("btnHelp");
  game.advance(0.5);
  // Stops here if the help never opened, since its absence at the end would then prove nothing.
  ASSERT_TRUE(game.find<HelpView>());
  game.back();
  game.advance(1);
  EXPECT_FALSE(game.find<LotteryView>());
  EXPECT_FALSE(game.find<HelpView>());
}

}  // namespace
}  // namespace client

namespace client {
namespace {

class ShopJourneyDrawRefusals : public DrawJourney {};

// What a player of level 3 meets in the hall: each refusal names its way on, and every way on that has not
// opened says why, on the hall.
TEST_F(ShopJourneyDrawRefusals, EachRefusalShowsItsQuestionAndAWayOnThatHasNotOpenedSaysWhy) {
  // Three bags leave six to buy for 1200 gold, against the 100 held, and 10 loyalty is too little
  // for the other side.
  openHall(withDrawBags(3).with([](standin::Player& player) {
    player.common().set_level(3);
    player.common().set_loyalty(10);
    player.common().set_money(100);
    player.common().set_point(0);
  }));
  // The test rests on this: were recharging open at level 3, the second case would lead elsewhere.
  ASSERT_FALSE(checkGate(Feature::Recharge));
  // One refusal: the side and button that cause it, the question expected, the node that agrees to
  // it and the feature this leads to.
  struct Case {
    std::string side, button, question, confirm;
    Feature wayOn;
  };
  const Case cases[] = {
      {"left", "leftTenBtn", _tr("not_enough_loyalty"), "leftMenuItem", Feature::Mining},
      {"right", "rightTenBtn", _tr("Need to boot%s{count}%{count}", {{"count", 6}, {"price", 6 * 200}}),
       "leftMenuItem", Feature::Recharge},
  };
  for (const auto& [side, button, question, confirm, wayOn] : cases) {
    SCOPED_TRACE(button);
    openSide(side);
    game.tap(button);
    game.advance(0.5);
    EXPECT_TRUE(game.showsText(question));
    EXPECT_FALSE(runningScene().isLoading()) << "nothing is sent";
    game.tap(confirm);
    game.advance(0.5);
    if (wayOn == Feature::Recharge) {
      // Too little gold for the missing bags: the question of the recharge tab, though it has not opened.
      EXPECT_TRUE(game.showsText(_tr("money_limit_ask")));
      picture("money_limit_ask");
      game.tapText(_tr("cancel"));
    } else {
      // The expected text comes from the gate itself, so the test follows whatever reason the gate
      // gives.
      EXPECT_TRUE(game.showsText(checkGate(wayOn).reason));
    }
    game.advance(0.5);
    EXPECT_TRUE(game.find<LotteryView>());
    EXPECT_FALSE(lottery().isLocked());
    // Puts this side away again, so that the next case starts from the plain hall.
    game.tap(side + "DropBtn");
    game.advance(0.6);
  }

  game.tap("flashSaleBtn");
  game.advance(0.3);
  EXPECT_TRUE(game.showsText(checkGate(Feature::FlashSale).reason));
  EXPECT_TRUE(game.find<LotteryView>());
}

class ShopJourneyDrawTenResult : public DrawJourney {};

// The ten-draw's buttons wait two seconds after they come in; a chip tells what it is once the touch on it
// ends.
TEST_F(ShopJourneyDrawTenResult, ItsButtonsWaitForTheLockAndAChipTellsItselfWhenTheTouchEnds) {
  // Enough for two ten-draws at nine bags each, so that no offer to buy comes between.
  openHall(withDrawBags(18));
  openSide("right");
  game.tap("rightTenBtn");
  waitForReply();
  const float centre = runningScene().size().width / 2;
  // The buttons slide in and stop at the centre of the scene. Waiting for that very position
  // catches the start of their lock, which a fixed wait could miss.
  game.waitUntil(
      [&] {
        const auto* result = game.find<LotteryResult>();
        const auto* buttons = result ? result->find("enevtNode") : nullptr;
        return buttons && buttons->position().x == centre;
      },
      5, "the buttons");
  const int64_t bags = package().getPropsNumByConfigId(kDrawBag);
  // Falls within the lock: nothing may be sent and no bag spent.
  game.tap("zaichou10ciBtn");
  game.advance(0.5);
  EXPECT_TRUE(game.shows("zaichou10ciBtn")) << "draw again waits for the lock";
  EXPECT_FALSE(runningScene().isLoading());
  EXPECT_EQ(package().getPropsNumByConfigId(kDrawBag), bags);

  const auto& results = lottery().results();
  ASSERT_FALSE(results.chips.empty()) << "the veteran owns some of the pool's generals";
  // Leaves room for a chip among the ten slots, which the next line relies on.
  ASSERT_LT(results.cards.size(), 10u);
  // The chips follow the cards, and the slots count from 1: with seven cards, the first chip lies
  // in cardNode8.
  const auto& chipSlot = game.node("cardNode" + std::to_string(results.cards.size() + 1));
  ASSERT_FALSE(chipSlot.children().empty());
  // The check runs while the touch is still down, when the tip must not be there yet.
  game.hold(*chipSlot.children().front(), 0.3, [&] { EXPECT_FALSE(game.find<TipsInfo>()); });
  game.advance(0.3);
  EXPECT_TRUE(game.find<TipsInfo>()) << "the tooltip comes when the touch ends";
  picture("ten_chip_tip");
  // Together with the time spent on the chip, this outlasts the two seconds of the lock.
  game.advance(2);
  game.tapAt({320, 900});
  game.advance(0.3);
  game.tap("zaichou10ciBtn");
  waitForReply();
  EXPECT_EQ(package().getPropsNumByConfigId(kDrawBag), bags - 9) << "the lock is free by now";
}

}  // namespace
}  // namespace client
