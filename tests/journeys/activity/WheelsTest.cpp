#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/MoneyTree.h"
#include "client/model/activity/QuickMoney.h"
#include "client/model/player/Player.h"
#include "client/view/activity/ActivityMoneyTree.h"
#include "client/view/activity/ActivityMoneyView.h"
#include "config/activity.pb.h"
#include "config/player.pb.h"
#include "engine/text/TextNode.h"
#include "journeys/activity/WelfareJourney.h"
#include "protocol/activity.pb.h"
#include "standin/activities.pb.h"
#include "standin/player/Player.h"
#include "standin/player/Treasury.h"

namespace client {
namespace {

// VIP 0 shakes twice a day, for 10 gold each.
TEST_F(WelfareJourney, MoneyTreeShakesToTheLimitAndThenLeadsToTheVipPages) {
  // The 100 gold covers both shakes at 10 each, so it is the day's limit that ends the shaking and
  // not the purse.
  loginAs(support::players::fresh().with(
      [](standin::Player& player) { player.treasury().grant(standin::Reward::gold(100)); }));
  openHall();
  tapTab(ActMenu::MONEY_TREE);
  ASSERT_NE(game.find<ActivityMoneyTree>(), nullptr);
  EXPECT_EQ(textOf("label_count"), "0/2");
  EXPECT_EQ(textOf("label_costMoney"), "10");
  EXPECT_EQ(textOf("label_gainCoin"), fmt::format("{}", MoneyTree::baseGain()));
  picture("money-tree");

  for (int shake = 1; shake <= 2; ++shake) {
    // Both balances are read afresh in every round, so each shake is checked on its own: with 100
    // gold, the first must leave 90 and the second 80.
    const int64_t gold = player().getMoney();
    const int64_t coins = player().getCoin();
    game.tap("bn_charge");
    game.waitUntil([&] { return MoneyTree::getUsedCount() == shake; }, 2, "the shake");
    EXPECT_EQ(player().getMoney(), gold - 10);
    // The price is exact but the gain is only a lower bound, so a shake that pays more than the
    // base gain passes too.
    EXPECT_GE(player().getCoin(), coins + MoneyTree::baseGain());
    EXPECT_TRUE(game.find<ActivityMoneyTree>()->isPlaying());
    expectPurseAsOnServer();
    if (shake == 1) picture("money-tree-shaken");
  }
  EXPECT_EQ(textOf("label_count"), "2/2");
  EXPECT_FALSE(game.shows("label_costMoney")) << "no price once the day's shakes are spent";
  game.advance(2.5);
  EXPECT_FALSE(game.find<ActivityMoneyTree>()->isPlaying()) << "the effect stops a second after the shake";
  picture("money-tree-spent");

  // The third tap comes at 2/2. The offer must appear without asking the server, so the request
  // count below stays at 2.
  game.tap("bn_charge");
  game.waitForText(_tr("add_buy_counts_after_vip_up"), 1);
  picture("money-tree-vip-offer");
  EXPECT_EQ(game.server.countRequests<proto::UseMoneyTree>(), 2) << "a shake past the limit sends nothing";
  game.tap("leftMenuItem");
  game.advance(1);
  picture("money-tree-vip-pages");
  game.waitFor("ActivityVipInfoView", 2);
  picture("money-tree-vip-pages");
}

// The Japanese build sells no VIP levels: a tree whose shakes are spent only says so.
TEST_F(WelfareJourney, MoneyTreeOfTheJapaneseBuildToastsWhenTheShakesAreSpent) {
  loginAs(support::players::fresh().with(
      [](standin::Player& player) { player.treasury().grant(standin::Reward::gold(100)); }));
  cfg::CharacterInitDataConfig japanese;
  japanese.set_data(3);
  // The row is in place before the hall opens, so the tab is both built and tapped under this
  // language setting.
  AllConfig::Instance().findTable("characterinitdata")->put(static_cast<int>(InitData::Language), &japanese);
  openHall();
  tapTab(ActMenu::MONEY_TREE);
  ASSERT_NE(game.find<ActivityMoneyTree>(), nullptr);
  for (int shake = 1; shake <= 2; ++shake) {
    game.tap("bn_charge");
    game.waitUntil([shake] { return MoneyTree::getUsedCount() == shake; }, 2, "the shake");
  }
  game.advance(2.5);
  EXPECT_EQ(textOf("label_count"), "2/2");
  game.tap("bn_charge");
  game.waitForText(_tr("has no times"), 1);
  // Rules out the VIP offer, which is what the same tap brings up under the default setting.
  EXPECT_FALSE(game.showsText(_tr("add_buy_counts_after_vip_up")));
  EXPECT_EQ(game.server.countRequests<proto::UseMoneyTree>(), 2) << "a shake past the limit sends nothing";
}

// The count and the purse must be updated by the answer itself, with no money tree view left to
// handle it.
TEST_F(WelfareJourney, MoneyTreeShakeAnsweredAfterTheTabHasGoneStillReachesThePurse) {
  loginAs(support::players::fresh().with(
      [](standin::Player& player) { player.treasury().grant(standin::Reward::gold(100)); }));
  openHall();
  tapTab(ActMenu::MONEY_TREE);
  game.server.holdReplies();
  game.tap("bn_charge");
  game.advance(0.2);
  tapTab(ActMenu::ARMY);
  // If the tab were still there, the late answer would find its view alive and the rest of the
  // test would prove nothing.
  ASSERT_EQ(game.find<ActivityMoneyTree>(), nullptr);
  game.server.releaseReplies();
  game.waitUntil([] { return MoneyTree::getUsedCount() == 1; }, 2, "the shake");
  game.advance(0.5);
  expectPurseAsOnServer();
}

TEST_F(WelfareJourney, MoneyTreeWithTooLittleGoldOffersARechargeAndSendsNothing) {
  loginAs(support::players::fresh().with([](standin::Player& player) {
    // 5 gold is short of the price of 10, and the points are emptied as well so that the fresh
    // player's own amounts play no part.
    player.common().set_money(5);
    player.common().set_point(0);
  }));
  openHall();
  tapTab(ActMenu::MONEY_TREE);
  game.tap("bn_charge");
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(_tr("money_limit_ask")) || game.showsText(_tr("not enough money")));
  picture("money-tree-no-gold");
  EXPECT_EQ(game.server.countRequests<proto::UseMoneyTree>(), 0);
}

// A shake that the server refuses though the tab let it go: the day's shakes or the gold were used on
// another device, with the news on its way as the player taps. The player is told, and nothing is paid.
class WelfareJourneyMoneyTreeRefused : public WelfareJourney, public testing::WithParamInterface<int> {};

TEST_P(WelfareJourneyMoneyTreeRefused, ARefusedShakeSaysWhyAndPaysNothing) {
  // The test parameter is an index into this array: 0 is the spent shakes, 1 the spent gold.
  const struct {
    const char* name;
    support::players::Edit elsewhere;
    const char* says;
  } cases[] = {
      {"shakes-used", [](standin::Player& player) { player.today().set_use_money_tree_count(2); },
       "has no times"},
      // A newcomer, for whom the recharge is not open yet, is only told.
      {"gold-spent",
       [](standin::Player& player) {
         player.common().set_money(0);
         player.common().set_point(0);
       },
       "not enough money"},
  };
  const auto& each = cases[GetParam()];
  SCOPED_TRACE(each.name);
  loginAs(support::players::fresh().with(
      [](standin::Player& player) { player.treasury().grant(standin::Reward::gold(100)); }));
  openHall();
  tapTab(ActMenu::MONEY_TREE);
  ASSERT_NE(game.find<ActivityMoneyTree>(), nullptr);
  const int64_t coins = player().getCoin();
  // The order matters. Replies are held before the edit, so the tab still believes in a free shake
  // and enough gold when it is tapped. Were the news to arrive first, the tab could stop the tap
  // itself and no request would go out.
  game.server.holdReplies();
  game.editPlayer(each.elsewhere);
  game.tap("bn_charge");
  game.server.releaseReplies();
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(_tr(each.says)));
  picture("money-tree-refused-" + std::string(each.name));
  // One request shows that the tab let the shake go and that the refusal came from the server.
  EXPECT_EQ(game.server.countRequests<proto::UseMoneyTree>(), 1);
  EXPECT_EQ(player().getCoin(), coins);
  EXPECT_FALSE(game.find<ActivityMoneyTree>()->isPlaying());
  expectPurseAsOnServer();
}
// These values must match the indices of the cases array. A third case runs only if 2 is added
// here, and a value without a case would read past the array's end.
INSTANTIATE_TEST_SUITE_P(Refusals, WelfareJourneyMoneyTreeRefused, testing::Values(0, 1));

TEST_F(WelfareJourney, QuickMoneyWheelsStopOnTheGoldWon) {
  loginAs(support::players::fresh().with(
      [](standin::Player& player) { player.treasury().grant(standin::Reward::gold(1000)); }));
  openHall();
  tapTab(ActMenu::QUICK_MONEY);
  auto* tab = game.find<ActivityMoneyView>();
  ASSERT_NE(tab, nullptr);
  // The row of the first use gives the price shown and, further down, the least and the most that
  // may be won.
  const auto& first = *QuickMoney::useRow(1);
  EXPECT_EQ(textOf("txtDenote"), fmt::format("{}", first.money_cost()));
  EXPECT_EQ(textOf("txtLeftNum"), fmt::format("{}", QuickMoney::usesAllowed()));
  picture("quick-money");

  game.tap("btnDenote");
  game.advance(0.2);
  game.tap("btnDenote");
  game.advance(2);
  EXPECT_EQ(game.server.countRequests<proto::ReqUseQuickMoney>(), 1) << "a tap during the spin sends nothing";
  EXPECT_TRUE(tab->isBusy());
  picture("quick-money-spinning");

  // Wheel 5 is the last to stop. The digits are read only after it has, as before that the labels
  // may still be turning.
  game.waitUntil([&] { return tab->wheels().phase(5) == SlotWheels::Phase::Stopped; }, 12, "the last wheel");
  const int64_t won = Activity::Instance().quickMoney().lastWin();
  EXPECT_GE(won, QuickMoney::leastOf(first));
  EXPECT_LE(won, QuickMoney::mostOf(first));
  std::string shown;
  // The labels are joined from the highest digit to the lowest. A win of 123 is padded to 00123,
  // so txtFive and txtFour show 0, txtThree 1, txtTwo 2 and txtOne 3.
  for (const char* wheel : {"txtFive", "txtFour", "txtThree", "txtTwo", "txtOne"}) shown += textOf(wheel);
  EXPECT_EQ(shown, fmt::format("{:05}", won));
  EXPECT_EQ(textOf("txtLeftNum"), fmt::format("{}", QuickMoney::usesAllowed() - 1));
  expectPurseAsOnServer();
  picture("quick-money-won");

  game.advance(3);
  EXPECT_FALSE(tab->isBusy()) << "the wheels return to 0 and the button is free again";
}

TEST_F(WelfareJourney, QuickMoneyOpensFromTheCitysEntry) {
  loginAs(support::players::fresh());
  // The entry may lie outside the visible part of the list, so the list is scrolled only when it
  // is not already on screen.
  if (!game.shows("QuickMoney"))
    game.scrollUntil(game.node("node_tbview"), [&] { return game.shows("QuickMoney"); });
  game.advance(1);
  game.tap("QuickMoney");
  game.advance(1);
  ASSERT_NE(game.find<ActivityMoneyView>(), nullptr);
  EXPECT_EQ(selectedMenu(), ActMenu::QUICK_MONEY);
}

TEST_F(WelfareJourney, QuickMoneyUseAnsweredAfterTheTabHasGoneStillReachesThePurse) {
  loginAs(support::players::fresh().with(
      [](standin::Player& player) { player.treasury().grant(standin::Reward::gold(1000)); }));
  openHall();
  tapTab(ActMenu::QUICK_MONEY);
  game.server.holdReplies();
  game.tap("btnDenote");
  game.advance(0.2);
  game.server.releaseReplies();
  tapTab(ActMenu::MONEY_TREE);
  ASSERT_EQ(game.find<ActivityMoneyView>(), nullptr);
  game.advance(1);
  // The use is counted by the model, so it shows here although the view that sent it is gone.
  EXPECT_EQ(QuickMoney::usesMade(), 1);
  expectPurseAsOnServer();
}

// A use that the server refuses because the event's uses were spent on another device, the news on its way
// as the player taps: the toast says so, and the button is free again.
TEST_F(WelfareJourney, QuickMoneyUsesSpentElsewhereAreToldAndTheButtonIsFreeAgain) {
  loginAs(support::players::fresh().with(
      [](standin::Player& player) { player.treasury().grant(standin::Reward::gold(1000)); }));
  openHall();
  tapTab(ActMenu::QUICK_MONEY);
  auto* tab = game.find<ActivityMoneyView>();
  ASSERT_NE(tab, nullptr);
  // One use of the player's own first.
  game.tap("btnDenote");
  game.waitUntil([&] { return !tab->isBusy(); }, 15, "the first use");
  // Read after the first use has been paid for, so any difference at the end could only come from
  // the refused one.
  const int64_t gold = player().getMoney();
  const std::string shown = textOf("txtOne");
  game.server.holdReplies();
  game.editPlayer([](standin::Player& player) {
    // Only entries that already exist are changed. The player's own use beforehand is what puts
    // the event's entry there; without it the loop would change nothing and the server would have
    // no reason to refuse.
    for (auto& count : *player.part<record::Wheels>().mutable_count()) {
      if (count.activity() == ACT_ID_QUICK_MONEY) count.set_count(QuickMoney::usesAllowed());
    }
  });
  game.tap("btnDenote");
  game.server.releaseReplies();
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(_tr("TimesLimit")));
  picture("quick-money-uses-spent-elsewhere");
  EXPECT_FALSE(tab->isBusy());
  EXPECT_EQ(player().getMoney(), gold);
  EXPECT_EQ(textOf("txtOne"), shown) << "the wheels did not spin";
  // The first use and the refused one: both reached the server.
  EXPECT_EQ(game.server.countRequests<proto::ReqUseQuickMoney>(), 2);
}

TEST_F(WelfareJourney, QuickMoneyWithoutGoldOffersARecharge) {
  loginAs(support::players::fresh().with([](standin::Player& player) {
    player.common().set_money(5);
    player.common().set_point(0);
  }));
  openHall();
  tapTab(ActMenu::QUICK_MONEY);
  game.tap("btnDenote");
  game.waitForText(_tr("money_limit_ask"), 2);
  picture("quick-money-no-gold");
  // A use that stops at the recharge offer must not leave the tab busy or count as made.
  EXPECT_FALSE(game.find<ActivityMoneyView>()->isBusy());
  EXPECT_EQ(QuickMoney::usesMade(), 0);
}

}  // namespace
}  // namespace client
