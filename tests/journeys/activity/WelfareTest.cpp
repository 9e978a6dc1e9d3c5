#include "base/Date.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/MonthlySignIn.h"
#include "client/model/player/Player.h"
#include "client/view/activity/ActivityGrowView.h"
#include "client/view/activity/ActivityRebateCardView.h"
#include "client/view/activity/ActivitySignInView.h"
#include "client/view/activity/ActivityVipView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/notice/NoticeView.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widget/TableView.h"
#include "journeys/activity/WelfareJourney.h"
#include "protocol/activity.pb.h"
#include "protocol/recharge.pb.h"
#include "shell/device/ChannelManager.h"
#include "standin/activities.pb.h"
#include "standin/core/Game.h"
#include "standin/player/Player.h"

namespace client {
namespace {

constexpr int kSignInLevel = 20;

class WelfareJourneySignIn : public WelfareJourney {
protected:
  ActivitySignInView* tab() const { return game.find<ActivitySignInView>(); }
  MonthlySignIn& model() const { return Activity::Instance().signIn(); }
  void tapCell(int i) {
    game.tap(*tab()->cell(i));
    game.advance(0.3);
  }
  void openSignIn() {
    openHall();
    tapTab(ActMenu::DAILY_SIGNIN);
    ASSERT_NE(tab(), nullptr);
  }
  static support::players::Preset signedDays(uint32_t days) {
    return support::players::fresh().atLevel(kSignInLevel).with([days](standin::Player& player) {
      auto& sheet = player.part<record::SignIn>();
      sheet.set_month(202603);
      sheet.set_days(days);
    });
  }
};

// The host's day is the 2nd of March, and the fifth cell is signed on the 6th.
TEST_F(WelfareJourneySignIn, TheNextCellSignsTodayAndTheCityLosesItsSignInIcon) {
  // Four days of the month signed in the hall, a day apart: the next day the fifth cell is due.
  loginAs(signedDays(0));
  for (int day = 0; day < 4; ++day) {
    support::signInOnTheHall(game);
    // The city lays out its icons as it is entered; the day's refresh comes before the sign-in's new state.
    game.server.skip(base::kDay);
    game.advance(1);
    goHome();
  }
  const auto asked = game.server.countRequests<proto::AskForMonthReward>();
  ASSERT_TRUE(game.shows("node_sign"));
  // The city's sign-in icon opens the hall on its tab.
  game.tap("menu_sign");
  game.advance(0.5);
  ASSERT_NE(tab(), nullptr);
  EXPECT_EQ(selectedMenu(), ActMenu::DAILY_SIGNIN);
  EXPECT_EQ(tab()->drawnCells(), 30);
  EXPECT_EQ(tab()->highlighted(), 5);
  EXPECT_TRUE(tab()->isCanSignShown());
  EXPECT_TRUE(strip().getTipState(ActMenu::DAILY_SIGNIN));
  EXPECT_TRUE(game.showsText(_tr("sign_title%{day}", {{"day", 5}})));
  // The day's rewards stay above the ticker's strip.
  const NoticeView& ticker = runningScene().getNoticeView();
  EXPECT_GE(game.node("node_container").worldBounds().y, ticker.position().y + ticker.stripHeight());
  shot("sign-in");

  // A later cell is only looked at.
  tapCell(9);
  EXPECT_EQ(tab()->highlighted(), 9);
  EXPECT_EQ(game.server.countRequests<proto::AskForMonthReward>(), asked);
  shot("sign-in-later-day");

  tapCell(5);
  game.advance(0.5);
  EXPECT_EQ(game.server.countRequests<proto::AskForMonthReward>(), asked + 1);
  EXPECT_EQ(model().getSignedCount(), 5);
  EXPECT_TRUE(model().getIsAlreadySigned());
  EXPECT_FALSE(tab()->isCanSignShown());
  EXPECT_NE(tab()->cell(5)->childByName("signInTick"), nullptr);
  EXPECT_EQ(tab()->highlighted(), 5);
  EXPECT_FALSE(strip().getTipState(ActMenu::DAILY_SIGNIN));
  shot("sign-in-signed");

  // Signed: a tap on the next cell asks nothing.
  tapCell(6);
  EXPECT_EQ(game.server.countRequests<proto::AskForMonthReward>(), asked + 1);

  goHome();
  EXPECT_FALSE(game.shows("node_sign"));
}

// A sign-in answered once the player has moved to another tab still stores the mask and the rewards, once.
TEST_F(WelfareJourneySignIn, ASignInAnsweredAfterTheTabHasGoneIsKept) {
  loginAs(signedDays(0));
  openSignIn();
  const int64_t coins = player().getCoin();
  game.server.holdReplies();
  tapCell(1);
  tapTab(ActMenu::ARMY);
  ASSERT_EQ(tab(), nullptr);
  game.server.releaseReplies();
  game.advance(1);
  EXPECT_EQ(model().getSignedCount(), 1);
  EXPECT_TRUE(model().getIsAlreadySigned());
  EXPECT_EQ(player().getCoin(), coins + 10000);
  EXPECT_EQ(player().getCoin(), game.serverPlayer().common().coin());
  EXPECT_FALSE(strip().getTipState(ActMenu::DAILY_SIGNIN));

  tapTab(ActMenu::DAILY_SIGNIN);
  EXPECT_EQ(tab()->highlighted(), 1);
  EXPECT_NE(tab()->cell(1)->childByName("signInTick"), nullptr);
}

// A second tap before the reply asks again; the server has the day signed by then and says so.
TEST_F(WelfareJourneySignIn, ASecondTapBeforeTheReplyIsToldTheDayIsSigned) {
  loginAs(signedDays(0));
  openSignIn();
  const int64_t coins = player().getCoin();
  game.server.holdReplies();
  tapCell(1);
  tapCell(1);
  game.server.releaseReplies();
  game.advance(0.5);
  EXPECT_EQ(game.server.countRequests<proto::AskForMonthReward>(), 2);
  EXPECT_TRUE(game.showsText(_tr("has signed")));
  shot("sign-in-signed-twice");
  EXPECT_EQ(model().getSignedCount(), 1);
  EXPECT_EQ(player().getCoin(), coins + 10000) << "one day's rewards";
  EXPECT_EQ(player().getCoin(), game.serverPlayer().common().coin());
  EXPECT_NE(tab()->cell(1)->childByName("signInTick"), nullptr);
  EXPECT_EQ(tab()->cell(2)->childByName("signInTick"), nullptr);
}

TEST_F(WelfareJourneySignIn, AFullItemBagOffersToTidyItAndSendsNothing) {
  // The fifth cell is a book.
  loginAs(signedDays(1u << 10 | 1u << 11 | 1u << 12 | 1u << 13).with([](standin::Player& player) {
    player.common().mutable_limit()->set_max_item_bag_size(0);
  }));
  openSignIn();
  tapCell(5);
  game.waitForText(_tr("bag is full,clean up?"), 1);
  shot("sign-in-bag-full");
  EXPECT_EQ(game.server.countRequests<proto::AskForMonthReward>(), 0);
  game.tap("leftMenuItem");
  game.advance(0.5);
  EXPECT_TRUE(navigator().isOn(ControllerType::BAG_CONTROLLER));
}

class WelfareJourneyVipGifts : public WelfareJourney {
protected:
  ActivityVipView* tab() const { return game.find<ActivityVipView>(); }
  std::vector<int> days() const {
    std::vector<int> days;
    for (const auto& gift : tab()->gifts()) days.push_back(gift.dayIndex);
    return days;
  }
  engine::Node& claimButton(int row) { return *game.node("vipGift" + std::to_string(row)).find("bn_fetch"); }
  void openVipGifts() {
    openHall();
    tapTab(ActMenu::VIP_SIGNIN);
    ASSERT_NE(tab(), nullptr);
  }
  // Three gifts claimed before today, unless none are.
  static support::players::Preset vip(int64_t endsIn, int itemBag = 100, bool hasClaimed = true) {
    return support::players::fresh().atLevel(10).with([=](standin::Player& player) {
      auto& state = *player.state().mutable_vip_state();
      state.set_end_time(player.game().clock().now() + endsIn);
      if (hasClaimed) {
        state.set_total_receive_gift_times(3);
        state.set_last_receive_gift_time(player.game().clock().now() - 2 * 86400);
      }
      player.common().mutable_limit()->set_max_item_bag_size(itemBag);
    });
  }
};

TEST_F(WelfareJourneyVipGifts, TodaysGiftComesFirstAndOnceClaimedTheDotsClear) {
  // The gifts of three days claimed in the hall, a day apart; five days of the VIP are left after them.
  loginAs(vip(8 * base::kDay, 100, false));
  for (int day = 0; day < 3; ++day) {
    openVipGifts();
    game.tap(claimButton(1));
    waitForReply();
    game.server.skip(base::kDay);
    game.advance(1);
    goHome();
  }
  const auto asked = game.server.countRequests<proto::AskForVipGift>();
  openVipGifts();
  EXPECT_EQ(days(), (std::vector<int>{4, 5, 6, 7, 1, 2, 3}));
  EXPECT_TRUE(tab()->gifts().front().canFetched);
  EXPECT_TRUE(tab()->gifts().back().hasFetched);
  EXPECT_TRUE(strip().getTipState(ActMenu::VIP_SIGNIN));
  EXPECT_TRUE(game.showsText(_tr("day_4")));
  shot("vip-gifts");

  const int64_t gold = player().getMoney();
  game.tap(claimButton(1));
  waitForReply();
  game.advance(0.5);
  EXPECT_EQ(game.server.countRequests<proto::AskForVipGift>(), asked + 1);
  EXPECT_EQ(player().getMoney(), gold + 30);
  EXPECT_EQ(days(), (std::vector<int>{5, 6, 7, 1, 2, 3, 4}));
  EXPECT_FALSE(tab()->gifts().front().canFetched);
  EXPECT_FALSE(strip().getTipState(ActMenu::VIP_SIGNIN));
  shot("vip-gifts-claimed");
  goHome();
  EXPECT_FALSE(Activity::Instance().getHasNewTip() && welfare::getCanFetchVipGif());
}

TEST_F(WelfareJourneyVipGifts, AnEndedVipOffersToBuyOneAndSendsNothing) {
  loginAs(vip(-60));
  openVipGifts();
  ASSERT_TRUE(tab()->gifts().front().canFetched) << "today's row is open whether or not the VIP lasts";
  game.tap(claimButton(1));
  game.waitForText(_tr("not vip,buy it?"), 1);
  shot("vip-gifts-not-vip");
  EXPECT_EQ(game.server.countRequests<proto::AskForVipGift>(), 0);
  game.tap("leftMenuItem");
  game.advance(0.5);
  EXPECT_TRUE(navigator().isOn(ControllerType::SHOP_CONTROLLER));
}

TEST_F(WelfareJourneyVipGifts, AFullItemBagStopsTheClaimWithItsToast) {
  // The fourth day holds books.
  loginAs(vip(5 * 86400, 0));
  openVipGifts();
  game.tap(claimButton(1));
  EXPECT_TRUE(game.showsText(_tr("bag is full")));
  EXPECT_EQ(game.server.countRequests<proto::AskForVipGift>(), 0);
  EXPECT_TRUE(tab()->gifts().front().canFetched);
}

// The list hears a touch before its rows' reward strips, and only a touch that it counts as a tap on a row
// lets a reward show its tip: the touch that stops the list coasting is none.
TEST_F(WelfareJourneyVipGifts, ARewardShowsItsTipOnlyForATouchThatTheListCountsAsATap) {
  loginAs(vip(5 * 86400));
  openVipGifts();
  auto& list = game.node<engine::TableView>("vipGifts");
  const engine::Rect inView = list.worldBounds();
  // Each day's second reward is an item, which has a tip.
  const auto rewardInView = [&]() -> engine::Node& {
    for (int row = 1; row <= std::ssize(tab()->gifts()); ++row) {
      const std::string name = "vipGift" + std::to_string(row);
      if (!game.shows(name)) continue;
      auto* strip = dynamic_cast<engine::TableView*>(game.node(name).find("vipGiftRewards"));
      engine::Node* reward = strip ? strip->cellAt(1) : nullptr;
      if (reward && inView.contains(reward->worldBounds())) return *reward;
    }
    throw std::runtime_error("no reward shows whole");
  };

  auto& finger = engine::TouchDispatcher::Instance();
  finger.press(game.spotOn(rewardInView()));
  const auto claimants = finger.claimants();
  finger.cancel();
  ASSERT_FALSE(claimants.empty());
  EXPECT_EQ(claimants.front(), &list) << support::sight::describe(*claimants.front()) << " hears it first";

  const engine::Vec2 middle = inView.center();
  game.fling(middle + engine::Vec2(0, -150), middle + engine::Vec2(0, 150));
  ASSERT_TRUE(list.isMoving());
  game.tap(rewardInView());
  game.advance(1);
  EXPECT_FALSE(game.find<TipsInfo>());

  game.tap(rewardInView());
  game.advance(0.3);
  EXPECT_TRUE(game.find<TipsInfo>());
  shot("vip-gifts-reward-tip");
}

// The day's gift refused by the server though the tab let it go: the VIP ended, the gift was taken today or
// the bag filled elsewhere, with the news on its way as the player taps. The toast says why; nothing is won.
class WelfareJourneyVipGiftsRefused : public WelfareJourneyVipGifts,
                                      public testing::WithParamInterface<int> {};

TEST_P(WelfareJourneyVipGiftsRefused, ARefusedGiftToastsWhy) {
  const struct {
    const char* name;
    support::players::Edit elsewhere;
    const char* toast;
  } cases[] = {
      {"vip-ended",
       [](standin::Player& player) {
         player.state().mutable_vip_state()->set_end_time(player.game().clock().now() - 1);
       },
       "pls buy vip firstly"},
      {"taken-today",
       [](standin::Player& player) {
         player.state().mutable_vip_state()->set_last_receive_gift_time(player.game().clock().now());
       },
       "cannot award today"},
      {"bag-full",
       [](standin::Player& player) {
         player.common().mutable_limit()->set_max_item_bag_size(player.state().item().item_size());
       },
       "bag is full"},
  };
  const auto& each = cases[GetParam()];
  SCOPED_TRACE(each.name);
  loginAs(vip(5 * 86400));
  openVipGifts();
  const int64_t gold = player().getMoney();
  game.server.holdReplies();
  game.editPlayer(each.elsewhere);
  game.tap(claimButton(1));
  game.server.releaseReplies();
  waitForReply();
  game.advance(0.3);
  EXPECT_TRUE(game.showsText(_tr(each.toast)));
  shot(std::string("vip-gifts-refused-") + each.name);
  EXPECT_EQ(game.server.countRequests<proto::AskForVipGift>(), 1);
  EXPECT_EQ(player().getMoney(), gold);
  EXPECT_EQ(days().front(), 4) << "the list stays as it was";
}
INSTANTIATE_TEST_SUITE_P(Refusals, WelfareJourneyVipGiftsRefused, testing::Range(0, 3));

class WelfareJourneyRebateCard : public WelfareJourney {
protected:
  void TearDown() override {
    shell::ChannelManager::Instance().downloadChannel = _channel;
    WelfareJourney::TearDown();
  }

  std::string _channel = shell::ChannelManager::Instance().downloadChannel;
};

// A new player's first month runs the rebate card.
TEST_F(WelfareJourneyRebateCard, TheTipSuitsTheStoreAtEachVisitAndTheButtonOpensRecharge) {
  loginAs(support::players::fresh());
  const struct {
    const char* channel;
    bool forStores, forOthers;
  } cases[] = {{"appstore", true, false},
               {"googlePlay", true, false},
               {"desktop", false, true},
               // No store named: the layout's own choice.
               {"", true, false}};
  for (const auto& [channel, forStores, forOthers] : cases) {
    SCOPED_TRACE(channel);
    shell::ChannelManager::Instance().downloadChannel = channel;
    openHall();
    tapTab(ActMenu::CHARGE_REBATE);
    ASSERT_NE(game.find<ActivityRebateCardView>(), nullptr);
    EXPECT_EQ(game.shows("sprite_tip1"), forStores);
    EXPECT_EQ(game.shows("sprite_tip2"), forOthers);
    goHome();
  }

  shell::ChannelManager::Instance().downloadChannel = "appstore";
  openHall();
  tapTab(ActMenu::CHARGE_REBATE);
  shot("rebate-card");
  game.tap("bn_charge");
  game.advance(0.5);
  EXPECT_TRUE(navigator().isOn(ControllerType::SHOP_CONTROLLER));
  shot("rebate-card-recharge");
}

class WelfareJourneyGrowthFund : public WelfareJourney {
protected:
  ActivityGrowView* tab() const { return game.find<ActivityGrowView>(); }
  std::vector<int> levels() const {
    std::vector<int> levels;
    for (const auto& plan : tab()->plans()) levels.push_back(plan.level);
    return levels;
  }
  void claimRow(int row) {
    game.tap(*game.node("growPlan" + std::to_string(row)).find("bn_fetch"));
    game.advance(0.3);
  }
  void openFund() {
    openHall();
    tapTab(ActMenu::GROW_PLAN);
    ASSERT_NE(tab(), nullptr);
  }
  static support::players::Preset atVip(int vipLevel) {
    return support::players::fresh().atLevel(25).with([vipLevel](standin::Player& player) {
      player.common().set_vip_level(vipLevel);
      player.common().set_money(1200);
    });
  }
};

TEST_F(WelfareJourneyGrowthFund, BoughtOnceThenItsPlansAreClaimedInOrder) {
  loginAs(atVip(2));
  openFund();
  ASSERT_TRUE(tab()->canBuy());
  EXPECT_EQ(levels().front(), 10);
  shot("growth-fund");
  claimRow(1);
  EXPECT_TRUE(game.showsText(_tr("pls buy grow plan")));

  game.tap("bn_buy");
  waitForReply();
  EXPECT_FALSE(tab()->canBuy());
  EXPECT_EQ(player().getGrowPlanBuyFlag(), 1);
  EXPECT_EQ(player().getMoney(), 200);
  game.advance(2);

  claimRow(2);
  EXPECT_TRUE(game.showsText(_tr("fetch fron bonus firstly")));
  EXPECT_EQ(game.server.countRequests<proto::AskForVipRebate>(), 0);
  game.advance(2);
  claimRow(1);
  waitForReply();
  EXPECT_EQ(player().getMoney(), 500);
  EXPECT_EQ(levels().front(), 20);
  EXPECT_EQ(levels().back(), 10);
  EXPECT_TRUE(tab()->plans().back().hasFetched);
  // Level 25 reaches the next plan too.
  EXPECT_TRUE(strip().getTipState(ActMenu::GROW_PLAN));
  shot("growth-fund-claimed");

  // The third plan wants level 30.
  claimRow(2);
  EXPECT_TRUE(game.showsText(_tr("poor level")));
}

TEST_F(WelfareJourneyGrowthFund, AVipLevelTooLowOffersTheVipPagesAndSendsNothing) {
  loginAs(atVip(0));
  openFund();
  game.tap("bn_buy");
  game.waitForText(_tr("grow_plan_buy_condition_%{lv}", {{"lv", 2}}), 1);
  shot("growth-fund-vip-too-low");
  EXPECT_EQ(game.server.countRequests<proto::BuyVipTicketC2S>(), 0);
  EXPECT_EQ(player().getMoney(), 1200);
}

// What the server refuses though the tab let the request go: the player's state changed on the server, and
// the news is on its way when the player taps. Each refusal says why; the client then holds what the server
// holds.
class WelfareJourneyGrowthFundRefused : public WelfareJourneyGrowthFund,
                                        public testing::WithParamInterface<int> {};

TEST_P(WelfareJourneyGrowthFundRefused, ARefusalSaysWhyAndChangesNothing) {
  using Edit = support::players::Edit;
  const Edit bought = [](standin::Player& player) {
    player.state().mutable_vip_state()->set_vip_ticket_state(1);
  };
  const Edit vipEnded = [](standin::Player& player) { player.common().set_vip_level(0); };
  const Edit goldSpent = [](standin::Player& player) { player.common().set_money(0); };
  const struct {
    const char* name;
    bool claims;  // Else buys.
    Edit elsewhere;
    const char* says;
  } cases[] = {
      {"bought-elsewhere", false, bought, "has buy,no need buy again"},
      {"vip-ended", false, vipEnded, "vip_poor_level"},
      {"gold-spent", false, goldSpent, "money_limit_ask"},
      {"vip-ended-claim", true, vipEnded, "pls buy vip firstly"},
  };
  const auto& each = cases[GetParam()];
  SCOPED_TRACE(each.name);
  loginAs(atVip(2).with([&](standin::Player& player) {
    if (each.claims) player.state().mutable_vip_state()->set_vip_ticket_state(1);
  }));
  openFund();
  game.server.holdReplies();
  game.editPlayer(each.elsewhere);
  if (each.claims) {
    claimRow(1);
  } else {
    game.tap("bn_buy");
  }
  game.server.releaseReplies();
  waitForReply();
  game.advance(0.3);
  EXPECT_TRUE(game.showsText(_tr(each.says)));
  shot(std::string("growth-fund-refused-") + each.name);
  EXPECT_EQ(game.server.countRequests<proto::BuyVipTicketC2S>(), each.claims ? 0 : 1);
  EXPECT_EQ(game.server.countRequests<proto::AskForVipRebate>(), each.claims ? 1 : 0);
  EXPECT_EQ(player().getGrowPlanBuyFlag(), game.serverPlayer().state().vip_state().vip_ticket_state())
      << "the news, and nothing of the refused request";
  EXPECT_EQ(player().getMoney(), game.serverPlayer().common().money() + game.serverPlayer().common().point());
}
INSTANTIATE_TEST_SUITE_P(Refusals, WelfareJourneyGrowthFundRefused, testing::Range(0, 4));

}  // namespace
}  // namespace client
