/*
 * Plays the talent screen from the city on: collecting points, raising talents and the bank,
 * finishing a rise early for gold, and unlocking what depended on it. Each journey shapes the
 * player before arrive, since the preset decides which dialogs come up, and openTalents then
 * brings the screen into view. Results are read from the player's model and from the map on show,
 * while pictures record the look. Waiting times come from config rows or from the server's clock,
 * so game time has to be advanced before a rise can end.
 */
#include "client/common/Strings.h"
#include "client/framework/Localization.h"
#include "client/model/talent/TalentItem.h"
#include "config/talent.pb.h"
#include "engine/widget/Button.h"
#include "journeys/talent/TalentJourney.h"
#include "protocol/talent_state.pb.h"
#include "schema/AllConfig.h"

namespace client {
namespace {

using schema::AllConfig;

// The root id of a talent. A config row's id is the root times 100 plus the level, so level 1 of
// this one is 101101 and level 3 is 101103.
constexpr int kFirstAttack = 1011;

TEST_F(QuestJourneyTalent, TheBackButtonCollectsThePointsThatThePileHolds) {
  arrive(players::veteran().with([](standin::Player& player) {
    auto& talent = *player.state().mutable_talent();
    // With no points in the bank and 30 in the pile, a gain after btnBack can come only from
    // collecting.
    talent.set_talent_point(0);
    talent.set_talent_product(30);
  }));
  openTalents();
  picture("attack");
  const int64_t before = player().getTalentBankPoints();
  game.tap("btnBack");
  game.advance(1);
  EXPECT_GT(player().getTalentBankPoints(), before);
  EXPECT_TRUE(navigator().isOn(ControllerType::TALENT_CONTROLLER));
  picture("collected");

  // The back key collects too; with the pile empty the refusal is told, and the screen stays.
  game.back();
  game.waitForText(_tr(Strings::ERROR_TALENT_NO_PRODUCT), 1);
  EXPECT_TRUE(navigator().isOn(ControllerType::TALENT_CONTROLLER));
}

TEST_F(QuestJourneyTalent, TheTabsShowEachTree) {
  arrive(players::veteran());
  openTalents();
  game.tap("tab2");
  // Tabs are named from 1 but indexed from 0, so tab2 gives 1 and tab3 gives 2.
  EXPECT_EQ(map().tabIndex(), 1);
  picture("defense");
  game.tap("tab3");
  EXPECT_EQ(map().tabIndex(), 2);
  picture("common");

  game.tap(*game.node("#3013").childByTag(1003)->childByTag(1003));
  picture("info");
  game.tapAt({320, 820});
  game.tap("tab1");
  game.tap("btnHelp");
  picture("help");
}

TEST_F(QuestJourneyTalent, ARaiseBuysTheMissingPointsWithGoldThenWaitsForTheServer) {
  // Having no points forces the raise through the offer to buy the shortfall.
  arrive(players::veteran().with(
      [](standin::Player& player) { player.state().mutable_talent()->set_talent_point(0); }));
  openTalents();
  game.tap(levelButtonOf(kFirstAttack));
  game.advance(0.5);
  picture("raise_dialog");
  game.tap("btn_MB_Upgrade");
  game.advance(0.3);
  picture("buy_shortfall");
  const int64_t gold = player().getMoney();
  game.tapText(_tr("ok"));
  game.advance(1);
  EXPECT_LT(player().getMoney(), gold);
  EXPECT_GT(player().getTalentItemsByRoot(kFirstAttack)->timer, 0);
  picture("rising");

  // The row of the current level holds the time needed to reach the next one.
  const auto& row = AllConfig::talent().at(kFirstAttack * 100 + 1);
  game.advance(static_cast<double>(row.talent_next_level_time()) + 3);
  // The level does not change on the client's countdown alone, so some seconds are allowed for the
  // server's word after the time has run out.
  game.waitUntil([this] { return levelOf(kFirstAttack) == 2; }, 10, "the new level");
  game.advance(4);
  picture("risen");
}

TEST_F(QuestJourneyTalent, ARiseIsFinishedForGoldAtItsShareOfThePrice) {
  arrive(players::veteran().with(
      [](standin::Player& player) { player.state().mutable_talent()->set_talent_point(500); }));
  // With 500 points in the bank no shortfall is offered, and the upgrade button starts the rise at
  // once.
  openTalents();
  game.tap(levelButtonOf(kFirstAttack));
  game.advance(0.3);
  game.tap("btn_MB_Upgrade");
  game.advance(1);
  ASSERT_GT(player().getTalentItemsByRoot(kFirstAttack)->timer, 0);
  game.advance(20);

  game.tap(levelButtonOf(kFirstAttack));
  game.advance(0.5);
  picture("finish_now");
  // The price is the row's clear_cd_cost scaled by the time left and rounded up. A cost of 100
  // with 40 of 60 seconds left gives (4000 + 59) / 60 = 67, where plain division would give 66.
  const auto& row = AllConfig::talent().at(kFirstAttack * 100 + 1);
  const int64_t gold = player().getMoney();
  game.tap("btn_MB_OK");
  game.advance(0.5);
  EXPECT_EQ(levelOf(kFirstAttack), 2);
  // Forty of its sixty seconds were left.
  EXPECT_EQ(gold - player().getMoney(), (row.clear_cd_cost() * 40 + 59) / 60);
  picture("finished_show");
}

TEST_F(QuestJourneyTalent, TheEndOfARiseUnlocksTheTalentsThatWaitedForIt) {
  constexpr int kSecondAttack = 1021;
  // The talent stands at level 2 and is rising to 3. The end is a point in time on the server's
  // clock, hence the capture of this, and the wait of 40 seconds below leaves room beyond the 30.
  arrive(players::veteran().with([this](standin::Player& player) {
    auto& talent = *player.state().mutable_talent();
    talent.add_talent_list(kFirstAttack * 100 + 2);
    auto& rise = *talent.add_talent_up();
    rise.set_talent_id(kFirstAttack * 100 + 3);
    rise.set_talent_up_time(game.server.now() + 30);
  }));
  // The screen opens on the tree of the rising talent; it is the first tab here as well.
  openTalents();
  EXPECT_EQ(map().tabIndex(), 0);
  EXPECT_FALSE(map().getSubNodeItem(kSecondAttack)->isEnabled());
  game.waitUntil([this] { return levelOf(kFirstAttack) == 3; }, 40, "the new level");
  game.advance(1.5);
  EXPECT_TRUE(map().getSubNodeItem(kSecondAttack)->isEnabled());
  // Taken directly, because the picture helper would first let another 0.6 seconds of the
  // unlocking show pass.
  game.picture("quest/talent_unlock_show");
  game.advance(4);
  picture("unlocked");
}

TEST_F(QuestJourneyTalent, TheBankRisesForCoinsAndItsFinishCostsTheWholePrice) {
  arrive(players::veteran());
  openTalents();
  const int bank = player().getTalentBankLevel();
  // Price and duration are looked up by the level before the rise, so the row must be fetched
  // before the bank goes up.
  const auto& row = AllConfig::bank_levelup_time().at(bank);
  const int64_t coins = player().getCoin();
  game.tap("menu_addTalent");
  game.advance(0.5);
  picture("bank_dialog");
  game.tap("btn_MB_Upgrade");
  game.advance(1);
  EXPECT_EQ(coins - player().getCoin(), row.money_cost());
  EXPECT_TRUE(game.shows("nod_timer"));
  picture("bank_rising");

  // A second tap while it rises only says so.
  game.tap("menu_addTalent");
  game.waitForText(_tr(Strings::HIT_TALENT_BANK_IS_LEVELUP), 1);

  // Half of the time has passed, yet the finish below costs the full clear_cd_cost; unlike a
  // talent's, the bank's price does not shrink with the time left.
  game.advance(row.next_level_time() / 2.0);
  game.tap("btnQuick");
  game.advance(0.5);
  picture("bank_finish_now");
  const int64_t gold = player().getMoney();
  game.tap("btn_MB_OK");
  game.advance(0.5);
  EXPECT_EQ(gold - player().getMoney(), row.clear_cd_cost());
  EXPECT_EQ(player().getTalentBankLevel(), bank + 1);
  game.picture("quest/talent_bank_show");
  game.advance(3);
  EXPECT_FALSE(game.shows("nod_timer"));
}

TEST_F(QuestJourneyTalent, WithoutGoldForTheShortfallNothingIsSentAndTheNodeStaysAsItWas) {
  // Neither points nor gold: the shortfall is offered, but agreeing to it cannot pay for it.
  arrive(players::veteran().with([](standin::Player& player) {
    player.state().mutable_talent()->set_talent_point(0);
    player.common().set_money(0);
  }));
  openTalents();
  game.tap(levelButtonOf(kFirstAttack));
  game.advance(0.3);
  game.tap("btn_MB_Upgrade");
  game.advance(0.3);
  game.tapText(_tr("ok"));
  game.advance(0.5);
  picture("poor");
  // A talent that was never raised may have no item in the model, which counts as idle here just
  // as levelOf counts it as level 1.
  EXPECT_EQ(player().getTalentItemsByRoot(kFirstAttack) ? player().getTalentItemsByRoot(kFirstAttack)->timer
                                                        : TalentItem::kIdle,
            TalentItem::kIdle);
  EXPECT_FALSE(map().getSubNodeItem(kFirstAttack)->IsUpdating());
  EXPECT_EQ(levelOf(kFirstAttack), 1);
}

// The screen follows the end of a rise to its tree: the map on show is replaced while the model is still
// telling its listeners.
TEST_F(QuestJourneyTalent, TheEndOfARiseOnAnotherTreeBringsThatTreeBack) {
  constexpr int kFirstDefense = 2011;
  arrive(players::veteran().with([this](standin::Player& player) {
    auto& rise = *player.state().mutable_talent()->add_talent_up();
    rise.set_talent_id(kFirstDefense * 100 + 2);
    rise.set_talent_up_time(game.server.now() + 40);
  }));
  openTalents();
  // The screen opens on the tree of the rising talent, so the journey has to leave it by tab1
  // before the return can be observed.
  EXPECT_EQ(map().tabIndex(), 1);
  game.tap("tab1");
  EXPECT_EQ(map().tabIndex(), 0);
  game.waitUntil([this] { return levelOf(kFirstDefense) == 2; }, 60, "the new level");
  game.advance(1);
  // map() is asked again after the wait, since a reference kept from before would point to the map
  // that was replaced.
  EXPECT_EQ(map().tabIndex(), 1);
  EXPECT_EQ(map().getSubNodeItem(kFirstDefense)->getCurrentLevel(), 2);
  game.advance(5);
  picture("other_tree_done");
}

TEST_F(QuestJourneyTalent, ALockedTalentOnlyInformsWithItsFailingConditionsInRed) {
  arrive(players::veteran());
  openTalents();
  // The journey means something only while the preset leaves this talent locked, so it stops here
  // otherwise.
  ASSERT_FALSE(map().getSubNodeItem(1021)->isEnabled());
  game.tap(levelButtonOf(1021));
  game.advance(0.5);
  // The dialog opens for a locked talent too, but its upgrade button is disabled. The red
  // conditions are recorded only by the picture.
  EXPECT_FALSE(game.node<engine::Button>("btn_MB_Upgrade").isEnabled());
  picture("locked_dialog");
}

}  // namespace
}  // namespace client
