#include <stdexcept>

#include "base/Date.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/EventExchange.h"
#include "client/model/draw/Mall.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/activity/ActivityExchangeListItem.h"
#include "client/view/activity/ActivityExchangeView.h"
#include "client/view/activity/ActivityFreeRebate.h"
#include "client/view/component/popup/InputPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "journeys/activity/ActivityHallJourney.h"
#include "protocol/activity.pb.h"
#include "protocol/draw.pb.h"
#include "protocol/draw_state.pb.h"
#include "standin/player/Player.h"
#include "standin/player/Treasury.h"
#include "support/driver/Sight.h"

namespace client {
namespace {

constexpr int kMerits = 21901001;
constexpr int kStamina = 20801002;
// The exchange event's second row: 5 merits for a stamina bun, three times a day.
constexpr int kBunRow = 2;

int owned(int item) { return package().getPropsNumByConfigId(item); }

class ActivityHallJourneyExchange : public ActivityHallJourney {
protected:
  void loginWithMerits(int merits, int64_t coins = 30000) {
    loginAs(support::players::fresh().with([merits, coins](standin::Player& player) {
      player.treasury().grant(standin::Reward::item(kMerits, merits));
      player.common().set_coin(coins);
    }));
  }
  // What a row's cost icon says of the amount owned and needed.
  std::string amountOf(int index, int cost) const {
    return support::sight::textOf(
        *row(index).find("exchangeCost" + std::to_string(cost))->find("exchangeAmount"));
  }
  ActivityExchangeView* tab() const { return game.find<ActivityExchangeView>(); }
  ActivityExchangeListItem& row(int index) const {
    return static_cast<ActivityExchangeListItem&>(
        *game.node("exchange" + std::to_string(index)).find("exchangeRow"));
  }
  void tapExchange(int index) {
    game.tap(*game.node("exchange" + std::to_string(index)).find("bn_exchange"));
    game.advance(0.6);
  }
  std::string leftToday(int count) const { return _tr("today_left_times") + std::to_string(count); }
};

TEST_F(ActivityHallJourneyExchange, TwoExchangesUseUpTheDayAndTheNewDayGivesItBack) {
  loginWithMerits(20);
  openHall();
  tapTab(ActMenu::EXCHANGE);
  ASSERT_NE(tab(), nullptr);
  ASSERT_EQ(tab()->rows().size(), 4u);
  EXPECT_FALSE(row(1).showsLeftTimes()) << "an exchange without a daily limit";
  EXPECT_EQ(row(kBunRow).leftTimesText(), leftToday(3));
  EXPECT_EQ(amountOf(kBunRow, 1), "20/5");
  // Row 3 costs 10000 coins besides merits; above ten thousand, amounts are written in ten thousands, and a
  // label too wide for its icon goes on two lines.
  EXPECT_EQ(amountOf(3, 2), "3" + _tr("wan") + "\n/10000");
  // The ticker's strip runs between the last row and the bottom menu.
  const NoticeView& ticker = runningScene().getNoticeView();
  EXPECT_GE(game.node("exchanges").worldBounds().y, ticker.position().y + ticker.stripHeight());
  picture("exchange_list");

  // 20 merits would buy four buns; the day allows three.
  tapExchange(kBunRow);
  ASSERT_NE(game.find<InputPopup>(), nullptr);
  EXPECT_EQ(row(kBunRow).checkOffer().most, 3);
  picture("exchange_count");
  game.tap("menu_pop1");
  waitForReply();
  EXPECT_EQ(owned(kMerits), 15);
  EXPECT_EQ(owned(kStamina), 1);
  EXPECT_EQ(row(kBunRow).leftTimesText(), leftToday(2));
  picture("exchange_done");

  tapExchange(kBunRow);
  ASSERT_NE(game.find<InputPopup>(), nullptr);
  EXPECT_EQ(row(kBunRow).checkOffer().most, 2);
  game.tap("maxCallback");
  game.tap("menu_pop1");
  waitForReply();
  EXPECT_EQ(owned(kMerits), 5);
  EXPECT_EQ(owned(kStamina), 3);
  EXPECT_EQ(row(kBunRow).leftTimesText(), leftToday(0));

  // Merits enough for one more, but not today.
  tapExchange(kBunRow);
  EXPECT_TRUE(game.showsText(_tr("has no times")));
  EXPECT_EQ(game.find<InputPopup>(), nullptr);
  EXPECT_EQ(game.server.countRequests<proto::UseWordGameItemC2S>(), 2);
  picture("exchange_limit");

  // The new day empties the day's counts; the tab keeps its rows as they were drawn.
  game.advance(3);
  game.server.skip(base::kDay);
  game.advance(1.5);
  ASSERT_NE(tab(), nullptr) << "the event still runs";
  EXPECT_EQ(Activity::Instance().exchange().getExchangeTimesLimit().at(kBunRow).leftCount, 3);
  EXPECT_EQ(row(kBunRow).leftTimesText(), leftToday(0));

  // One bun's worth of merits: a question rather than a count.
  tapExchange(kBunRow);
  EXPECT_EQ(game.find<InputPopup>(), nullptr);
  game.waitForText(_tr("confirm to exchange %{name}?", {{"name", "行军粮"}}), 1);
  picture("exchange_confirm");
  game.tap("leftMenuItem");
  waitForReply();
  EXPECT_EQ(owned(kMerits), 0);
  EXPECT_EQ(owned(kStamina), 4);
  EXPECT_EQ(row(kBunRow).leftTimesText(), leftToday(2));

  tapExchange(kBunRow);
  EXPECT_TRUE(game.showsText(_tr("not enough material")));
  EXPECT_EQ(game.server.countRequests<proto::UseWordGameItemC2S>(), 3);
}

TEST_F(ActivityHallJourneyExchange, AReplyThatComesAfterTheTabHasGoneIsAppliedOnce) {
  loginWithMerits(5);
  openHall();
  tapTab(ActMenu::EXCHANGE);
  ASSERT_NE(tab(), nullptr);
  game.server.holdReplies();
  tapExchange(kBunRow);
  game.tap("leftMenuItem");
  game.advance(0.3);
  ASSERT_EQ(game.server.countRequests<proto::UseWordGameItemC2S>(), 1);
  // The spinner holds every tap until it gives up; the player is already elsewhere by then.
  navigator().go(route::Home{});
  game.advance(1);
  ASSERT_EQ(tab(), nullptr);

  game.server.releaseReplies();
  game.advance(1);
  EXPECT_EQ(owned(kMerits), 0);
  EXPECT_EQ(owned(kStamina), 1);
  EXPECT_EQ(Activity::Instance().exchange().getExchangeTimesLimit().at(kBunRow).usedCount, 1);
  EXPECT_FALSE(runningScene().isLoading());
}

TEST_F(ActivityHallJourneyExchange, TheFestivalEditionShowsItsOwnRowsAndTitle) {
  // The mid-autumn festival of 2027 is on from 11 September.
  game.server.setTime(support::StandinHost::kStartTime + 558 * base::kDay);
  loginAs(support::players::fresh().with(
      [](standin::Player& player) { player.treasury().grant(standin::Reward::item(21901002, 12)); }));
  openHall();
  tapTab(ActMenu::ZHONG_QIU);
  ASSERT_NE(tab(), nullptr);
  EXPECT_EQ(tab()->activityId(), ACI_ID_MID_AUTUMN);
  EXPECT_EQ(tab()->rows().size(), 3u);
  picture("exchange_festival");
}

TEST_F(ActivityHallJourneyExchange,
       AnEventThatEndsWhileItsTabShowsStaysUntilTheDailyRefreshTakesThePlayerHome) {
  // The exchange event closes ninety days after the player's creation: ten seconds from now.
  const int64_t created = game.server.now() - 90 * base::kDay + 10;
  loginAs(support::players::fresh().with([created](standin::Player& player) {
    player.common().mutable_statics()->set_character_create_time(created);
    player.treasury().grant(standin::Reward::item(kMerits, 10));
  }));
  openHall();
  tapTab(ActMenu::EXCHANGE);
  ASSERT_NE(tab(), nullptr);
  game.advance(12);
  ASSERT_NE(tab(), nullptr) << "the end of the countdown leaves the tab";
  EXPECT_EQ(game.textOf("label_leftTime"), "00:00:00");
  picture("exchange_ended");

  game.server.skip(base::kDay);
  game.advance(2);
  EXPECT_EQ(tab(), nullptr);
  EXPECT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
}

// An exchange that the server refuses though its count was chosen: the day's exchanges or the merits were
// used on another device, with the news on its way as the player confirms. The toast says why; nothing is
// spent.
class ActivityHallJourneyExchangeRefused : public ActivityHallJourneyExchange,
                                           public testing::WithParamInterface<int> {};

TEST_P(ActivityHallJourneyExchangeRefused, ARefusedExchangeToastsWhyAndSpendsNothing) {
  const struct {
    const char* name;
    support::players::Edit elsewhere;
    const char* toast;
  } cases[] = {
      {"day-used",
       [](standin::Player& player) {
         auto& record = *player.daily().mutable_exchange()->add_record();
         record.set_id(kBunRow);
         record.set_count(3);
       },
       "exchange_times_use_out"},
      {"merits-spent",
       [](standin::Player& player) {
         if (!player.treasury().spend(standin::Reward::item(kMerits, 20)))
           throw std::logic_error("no merits");
       },
       "not enough material"},
  };
  const auto& each = cases[GetParam()];
  SCOPED_TRACE(each.name);
  loginWithMerits(20);
  openHall();
  tapTab(ActMenu::EXCHANGE);
  tapExchange(kBunRow);
  ASSERT_NE(game.find<InputPopup>(), nullptr);
  game.server.holdReplies();
  game.editPlayer(each.elsewhere);
  game.tap("menu_pop1");
  game.server.releaseReplies();
  waitForReply();
  game.advance(0.3);
  EXPECT_TRUE(game.showsText(_tr(each.toast)));
  picture("exchange_refused_" + std::string(each.name));
  EXPECT_EQ(game.server.countRequests<proto::UseWordGameItemC2S>(), 1);
  EXPECT_EQ(owned(kStamina), 0);
  int64_t onServer = 0;
  for (const auto& item : game.serverPlayer().state().item().item())
    if (item.type_id() == kMerits) onServer += item.count();
  EXPECT_EQ(owned(kMerits), onServer);
}
INSTANTIATE_TEST_SUITE_P(Refusals, ActivityHallJourneyExchangeRefused, testing::Values(0, 1));

class ActivityHallJourneyRebate : public ActivityHallJourney {
protected:
  ActivityFreeRebate* tab() const { return game.find<ActivityFreeRebate>(); }
  const proto::DrawCardRebate& serverRecord(int id) {
    for (const auto& record : game.serverPlayer().state().rebate().list()) {
      if (record.rebate_id() == id) return record;
    }
    throw std::logic_error("no rebate record");
  }
  // A player whose rebate offers opened three days ago, less the given time: their first release is due then.
  void loginBeforeRelease(int64_t seconds) {
    const int64_t created = game.server.now() - 3 * base::kDay + seconds;
    const int64_t now = game.server.now();
    loginAs(support::players::fresh().with([created, now](standin::Player& player) {
      player.common().mutable_statics()->set_character_create_time(created);
      player.state().set_last_free_draw_time(now);
      player.treasury().grant(standin::Reward::gold(1000));
    }));
  }
};

TEST_F(ActivityHallJourneyRebate, GoldPaidForADrawIsReleasedOnTimeAndClaimedOnce) {
  loginBeforeRelease(240);
  openHall();
  tapTab(ActMenu::REBATE_ONE);
  ASSERT_NE(tab(), nullptr);
  ASSERT_TRUE(tab()->record());
  EXPECT_FALSE(tab()->canClaim()) << "nothing to claim yet";
  EXPECT_TRUE(game.shows("tips1Node"));
  EXPECT_EQ(game.textOf("label_count"), "3");
  picture("rebate_one");

  // A single draw bought with gold, in the draw hall that the tab leads to.
  game.tap("lotteryBtn");
  game.waitFor("LotteryView", 2);
  game.advance(1);
  game.tap("rightEnterBtn");
  game.advance(0.6);
  game.tap("rightOneBtn");
  game.advance(0.5);
  game.tapText(_tr("ok"));
  waitForReply();
  game.advance(3);
  const int64_t paid = serverRecord(ACI_ID_REBATE_ONE).rebate_tem_money();
  ASSERT_GT(paid, 0);
  for (int tap = 0;
       tap < 4 && game.shows("confirmBtn") == false && game.find<ActivityFreeRebate>() == nullptr; ++tap) {
    game.tapAt({40, 60});
    game.advance(1.2);
  }
  if (game.shows("confirmBtn")) game.tap("confirmBtn");
  game.advance(0.5);

  goHome();
  openHall();
  tapTab(ActMenu::REBATE_ONE);
  ASSERT_NE(tab(), nullptr);
  EXPECT_EQ(game.textOf("label_count"), "2");
  EXPECT_EQ(tab()->claimableText(), "0");
  EXPECT_FALSE(tab()->canClaim());
  picture("rebate_after_draw");

  // The release countdown reaches 0: the pending gold can be claimed.
  game.waitUntil([this] { return tab()->canClaim(); }, 300, "the release");
  EXPECT_EQ(tab()->claimableText(), std::to_string(paid));
  EXPECT_LE(tab()->toRelease(), 0);
  picture("rebate_released");

  const int64_t gold = player().getMoney();
  game.tap("rewardBtn");
  waitForReply();
  EXPECT_EQ(player().getMoney(), gold + paid);
  EXPECT_EQ(game.serverPlayer().common().money(), gold + paid);
  EXPECT_EQ(tab()->claimableText(), "0");
  EXPECT_FALSE(tab()->canClaim());
  picture("rebate_claimed");
  game.advance(2);
  EXPECT_FALSE(tab()->canClaim()) << "the release is offered once";
}

TEST_F(ActivityHallJourneyRebate, AClaimWhoseReplyComesAfterTheTabHasGoneIsAppliedOnce) {
  loginBeforeRelease(-60);
  game.editPlayer([](standin::Player& player) {
    for (auto& record : *player.state().mutable_rebate()->mutable_list()) {
      if (record.rebate_id() == ACI_ID_REBATE_TEN) record.set_rebate_money(400);
    }
  });
  game.advance(1);
  openHall();
  tapTab(ActMenu::REBATE_TEN);
  ASSERT_NE(tab(), nullptr);
  ASSERT_TRUE(tab()->canClaim());
  EXPECT_EQ(tab()->claimableText(), "400");
  picture("rebate_ten");

  const int64_t gold = player().getMoney();
  game.server.holdReplies();
  game.tap("rewardBtn");
  game.advance(0.3);
  EXPECT_FALSE(runningScene().isLoading()) << "nobody waits for a claim";
  goHome();
  ASSERT_EQ(tab(), nullptr);
  game.server.releaseReplies();
  game.advance(1);
  EXPECT_EQ(player().getMoney(), gold + 400);
  EXPECT_EQ(Mall::Instance().getRebateData()[Mall::kTenDrawRebate]->rebateMoney, 0);
  EXPECT_FALSE(runningScene().isLoading());
}

TEST_F(ActivityHallJourneyRebate,
       AnOfferThatEndsWhileItsTabShowsLosesOnlyItsRunningTipAndItsGoldIsClaimedAfterwards) {
  // Created seven days ago, less ten seconds: the offers end while the tab shows.
  const int64_t created = game.server.now() - 7 * base::kDay + 10;
  loginAs(support::players::fresh().with([created](standin::Player& player) {
    player.common().mutable_statics()->set_character_create_time(created);
  }));
  openHall();
  tapTab(ActMenu::REBATE_ONE);
  ASSERT_NE(tab(), nullptr);
  EXPECT_TRUE(game.shows("tip0Node"));
  game.advance(12);
  EXPECT_FALSE(game.shows("tip0Node")) << "the running tip goes with the end";
  EXPECT_EQ(game.textOf("totalTime"), "00:00:00");
  EXPECT_TRUE(game.shows("lotteryBtn")) << "the tab stays as it opened";
  picture("rebate_ending");

  // Opened after the end, with gold still to claim: the finished mark, and no way to the draw hall.
  goHome();
  game.editPlayer([](standin::Player& player) {
    for (auto& record : *player.state().mutable_rebate()->mutable_list()) {
      if (record.rebate_id() == ACI_ID_REBATE_ONE) record.set_rebate_money(150);
    }
  });
  game.advance(1);
  openHall();
  tapTab(ActMenu::REBATE_ONE);
  ASSERT_NE(tab(), nullptr);
  EXPECT_TRUE(game.shows("rebateFinished"));
  EXPECT_FALSE(game.shows("lotteryBtn"));
  EXPECT_FALSE(game.shows("tips1Node"));
  EXPECT_TRUE(tab()->canClaim());
  picture("rebate_finished");
  const int64_t gold = player().getMoney();
  game.tap("rewardBtn");
  waitForReply();
  EXPECT_EQ(player().getMoney(), gold + 150);
  EXPECT_FALSE(tab()->canClaim());
}

}  // namespace
}  // namespace client
