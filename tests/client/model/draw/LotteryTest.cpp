/*
 * Presses the draw buttons of Lottery and CardFlashSale and answers as the server would, with the
 * clock under the test's control. A press runs its checks, takes the lock and sends a request; the
 * reply is then sorted into whole cards and chips for show. The tests follow that path to its end
 * and also leave it early, where lock and spinner have to be given back. Time decides whether a
 * draw is free, so several tests set deviceTime before they press.
 */
#include "client/model/draw/CardFlashSale.h"
#include "client/model/draw/Lottery.h"

#include <fmt/format.h>

#include "client/common/Clock.h"
#include "client/framework/Localization.h"
#include "client/model/Routes.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "protocol/draw.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using Kind = Lottery::Kind;
using testing::IsEmpty;

constexpr int kDrawBag = 21101001;
constexpr int kGuanYu = 12050201;  // Comes as 20302502 chips.
constexpr int kZhangFei = 12050301;
constexpr int kGuanYuChip = 20302502;
// Stands for a general that the tables do not have.
constexpr int kNoSuchGeneral = 19999901;

class LotteryModel : public support::ModelTest {
protected:
  LotteryModel() {
    // Loyalty for one ten-draw; the free draws are spent a moment ago.
    logIn(fmt::format(
        "common {{ loyalty: 900 }} last_loyalty_free_draw_time: {0} last_free_draw_time: {0} "
        "item {{ item {{ id: 7 type_id: {1} count: 9 }} item {{ id: 8 type_id: {2} count: 5 }} }}",
        kStartTime, kDrawBag, kGuanYuChip));
  }
};

TEST_F(LotteryModel, APaidDrawTellsWholeCardsFromChipsAndSkipsWhatTheTablesDoNotKnow) {
  lottery().press(Kind::loyaltyTen);
  EXPECT_EQ(takeSent<proto::DrawCardUseLoyalty>().at(0).config_id(), 2);
  // Four cards come back but the sync adds only two objects. The first Guan Yu and Zhang Fei are
  // whole cards, the second Guan Yu has no object of its own and counts as chips, and the unknown
  // id is dropped.
  receive<proto::DrawCardUseLoyaltyResult>(
      fmt::format("state: Ok cards: [{0}, {1}, {0}, {2}] client_sync {{ card {{ action: Add object {{ id: 51 "
                  "config_id: {0} }} }} "
                  "card {{ action: Add object {{ id: 52 config_id: {1} }} }} }}",
                  kGuanYu, kZhangFei, kNoSuchGeneral));
  const auto& results = lottery().results();
  ASSERT_EQ(results.cards.size(), 2u);
  ASSERT_EQ(results.chips.size(), 1u) << "the unknown general is left out, the duplicate is not";
  EXPECT_EQ(results.chips[0].configId, kGuanYuChip);
  EXPECT_EQ(results.chips[0].orgCardId, kGuanYu);
  EXPECT_TRUE(package().getCardById(51)) << "the sync is applied all the same";
}

TEST_F(LotteryModel, AFreeDrawMeasuresItsChipsAgainstWhatWasHeld) {
  // Five hours on, the free draw is due, so the same button sends the free request and not the
  // paid one.
  deviceTime.set(kStartTime + 5 * 3600);
  lottery().press(Kind::loyaltyOne);
  EXPECT_EQ(takeSent<proto::LoyaltyFreeDrawCard>().size(), 1u);
  // This reply lists no cards, only the new total of the chip item. The 5 held before must be read
  // before the sync is applied: 8 - 5 gives 3 chips, while afterwards the difference would be 0.
  receive<proto::LoyaltyFreeDrawCardResult>(fmt::format(
      "state: Ok client_sync {{ item {{ action: Update object {{ id: 8 type_id: {} count: 8 }} }} }}",
      kGuanYuChip));
  ASSERT_EQ(lottery().results().chips.size(), 1u);
  EXPECT_EQ(lottery().results().chips[0].count, 3);
  EXPECT_EQ(lottery().results().shownCardId(), kGuanYu) << "the chip item's general";
  // The reply carries no draw time, so the model sets it from the clock.
  EXPECT_EQ(player().getLastLoyaltyFreeDrawTime(), kStartTime + 5 * 3600);
}

// Refusals, a lost reply and a quick draw without the store's cell all give the lock back.
TEST_F(LotteryModel, TheDrawLockIsGivenBackWhenNothingWillBeShown) {
  // The free draws were spent at the start time, so this press takes the paid path and gets the
  // paid reply.
  lottery().press(Kind::loyaltyOne);
  EXPECT_TRUE(lottery().isLocked());
  receive<proto::DrawCardUseLoyaltyResult>("state: NotEnoughLoyalty");
  EXPECT_FALSE(lottery().isLocked());

  lottery().press(Kind::itemTen);
  EXPECT_THAT(takeSent<proto::QuickDrawCardUseItem>(), IsEmpty()) << "no store cell has arrived";
  EXPECT_FALSE(lottery().isLocked());

  lottery().press(Kind::loyaltyTen);
  EXPECT_TRUE(lottery().isLocked());
  // The wait is over at exactly this second. No message or tick is needed, as the lock is judged
  // by the clock when asked.
  deviceTime.set(kStartTime + Lottery::kReplyTimeoutSeconds);
  EXPECT_FALSE(lottery().isLocked()) << "the reply never came";
}

TEST_F(LotteryModel, ChecksStopADrawBeforeItIsSent) {
  // One short of the 900 that a ten-draw costs.
  sync("common { loyalty: 899 }");
  lottery().press(Kind::loyaltyTen);
  EXPECT_THAT(takeSent<proto::DrawCardUseLoyalty>(), IsEmpty());
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions[0].text, _tr("not_enough_loyalty"));
  EXPECT_FALSE(lottery().isLocked());

  // A bag of size 0 is full at once. The question about loyalty is still in the list, hence back()
  // below.
  sync("common { limit { max_backup_card_bag_size: 0 } }");
  lottery().press(Kind::itemOne);
  EXPECT_EQ(prompts.questions.back().text, _tr("card bag is full,clean up?"));
  EXPECT_FALSE(lottery().isLocked());
}

// Short of gold for the missing bags, the hall asks to recharge, even for a player whose recharge tab has not
// opened: that is where gold comes from.
TEST_F(LotteryModel, TooLittleGoldForTheBagsAsksToRechargeWhateverTheLevel) {
  for (const int level : {3, 50}) {
    // The checks below count on the offer being question 0 and the recharge being question 1, in
    // both rounds.
    prompts.questions.clear();
    prompts.toasts.clear();
    sync(fmt::format("common {{ {} }} item {{ action: Update object {{ id: 7 type_id: {} count: 3 }} }}",
                     common(fmt::format("level: {} money: 100 point: 0", level)), kDrawBag));
    lottery().press(Kind::itemTen);
    ASSERT_EQ(prompts.questions.size(), 1u) << "the offer of the missing bag";
    // Agreeing to the offer is what brings up the check of the gold. With too little of it, a
    // second question follows in place of a request.
    prompts.questions[0].onConfirm();
    EXPECT_THAT(takeSent<proto::QuickDrawCardUseItem>(), IsEmpty());
    EXPECT_THAT(prompts.toasts, IsEmpty()) << level;
    ASSERT_EQ(prompts.questions.size(), 2u) << level;
    EXPECT_EQ(prompts.questions[1].text, _tr("money_limit_ask"));
    EXPECT_FALSE(lottery().isLocked());
    prompts.questions[1].onConfirm();
    const auto shop = navigator.take<route::Shop>();
    ASSERT_TRUE(shop) << level;
    EXPECT_EQ(shop->store, ShopCurViewType::PAY);
  }
}

class FlashSaleModel : public support::ModelTest {
protected:
  FlashSaleModel() { logIn(fmt::format("last_free_great_draw_time: 0 common {{ money: 100 }}")); }
};

// A paid draw in flight when the countdown ends leaves the free draw alone.
TEST_F(FlashSaleModel, TheFreeDrawIsUsedUpOnlyByADrawSentAsFree) {
  deviceTime.set(kStartTime);
  sync(fmt::format("common {{ money: 1000 }}"));
  // Puts the free draw 10 seconds ahead: the draw sent now is paid, and by its reply at second 20
  // the free one has come due.
  player().setLastFreeGreatTime(kStartTime - 24 * 3600 + 10);
  cardFlashSale().drawOnce(2);
  EXPECT_EQ(takeSent<proto::GreatDrawCardC2S>().at(0).free(), 0);
  deviceTime.set(kStartTime + 20);
  // The reply must go by how its draw was sent. Going by the clock, it would use up the free draw
  // that has just come due.
  receive<proto::GreatDrawCardResultS2C>("error: NO_ERROR_CODE");
  EXPECT_TRUE(CardFlashSale::isFree());

  cardFlashSale().drawOnce(2);
  EXPECT_EQ(takeSent<proto::GreatDrawCardC2S>().at(0).free(), 1);
  receive<proto::GreatDrawCardResultS2C>("error: NO_ERROR_CODE");
  EXPECT_FALSE(CardFlashSale::isFree());
}

TEST_F(FlashSaleModel, ACountryWithoutItsRowSendsNothingAndHoldsNoSpinner) {
  // No row exists for country 9, so there is no price to charge. The draw has to stop before it
  // takes the spinner, since no reply would release it.
  cardFlashSale().drawTen(9);
  EXPECT_THAT(takeSent<proto::GreatDrawCardC2S>(), IsEmpty());
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_EQ(CardFlashSale::pricesOf(9).once, CardFlashSale::kMissingCost);
}

TEST_F(FlashSaleModel, TheGuaranteeCountsDownFromItsPeriod) {
  // The count wraps at the period: 13 draws are 3 into the second round, leaving 7. A full round
  // reads as 10 again, never as 0.
  for (const auto& [count, left] : {std::pair{0, 10}, {9, 1}, {10, 10}, {13, 7}}) {
    sync(fmt::format("common {{ statics {{ draw_card_great_count: {} }} }}", count));
    EXPECT_EQ(CardFlashSale::drawsToGuarantee(10), left) << count;
  }
}

}  // namespace
}  // namespace client
