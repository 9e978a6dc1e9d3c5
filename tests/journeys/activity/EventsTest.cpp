#include "base/Date.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/EventExchange.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/view/activity/ActivityExchangeListItem.h"
#include "client/view/activity/ActivityExchangeView.h"
#include "client/view/component/popup/InputPopup.h"
#include "journeys/activity/ActivityHallJourney.h"
#include "protocol/activity.pb.h"
#include "standin/player/Player.h"
#include "standin/player/Treasury.h"

namespace client {
namespace {

constexpr int kMerits = 21901001;
constexpr int kStamina = 20801002;
// The exchange event's second row: 5 merits for a stamina bun, three times a day.
constexpr int kBunRow = 2;

int owned(int item) { return package().getPropsNumByConfigId(item); }

class ActivityHallJourneyExchange : public ActivityHallJourney {
protected:
  void loginWithMerits(int merits) {
    loginAs(support::players::fresh().with([merits](standin::Player& player) {
      player.treasury().grant(standin::Reward::item(kMerits, merits));
    }));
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

}  // namespace
}  // namespace client
