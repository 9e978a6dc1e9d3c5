#include <string>
#include <vector>

#include "client/model/activity/HallTabs.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "journeys/activity/ActivityHallJourney.h"
#include "protocol/achievement.pb.h"
#include "protocol/activity.pb.h"
#include "protocol/shop.pb.h"
#include "standin/player/Player.h"
#include "support/journey/City.h"

namespace client {
namespace {

using Cover = support::Game::Waiting::Cover;

// Long enough for a wait of many frames, short of every mask's own time-out.
constexpr double kReplyDelay = 1;
// What a spinner held for a stated time may be off by: the frame that hides it.
constexpr double kOneFrame = 0.05;

class RequestWaiting;

// A request, the waiting that the game's rules give it, and the taps that reach its screen and send it.
struct WaitingCase {
  std::string name;
  int request = 0;
  int reply = 0;
  Cover cover = Cover::Spinner;
  // How long the spinner stays once a successful reply has been read.
  double heldAfterReply = 0;
  void (RequestWaiting::*reach)() = nullptr;
  void (RequestWaiting::*send)() = nullptr;
};
void PrintTo(const WaitingCase& row, std::ostream* out) { *out << row.name; }

class RequestWaiting : public ActivityHallJourney, public testing::WithParamInterface<WaitingCase> {
public:
  // Welfare tabs of the activity hall.
  void reachQuickMoney() { openTab(ActMenu::QUICK_MONEY); }
  void reachMoneyTree() { openTab(ActMenu::MONEY_TREE); }
  void reachLevelGifts() {
    loginAs(support::players::fresh().atLevel(12));
    openHall();
    tapTab(ActMenu::LEVELUP_BONUS);
  }
  void pay() { game.tap("btnDenote"); }
  void shake() { game.tap("bn_charge"); }
  void claimLevelGift() { game.tap(*game.node("levelGift1").find("bn_fetch")); }

  // The market, on the shop's first tab.
  void reachMarket() {
    arriveAsVeteran();
    game.tap("bottomEntry4");
    game.waitFor("ShopBaseView", 2);
    game.advance(1);
  }
  // The soul store's page, which the card soul screen opens on.
  void reachSoulStore() {
    arriveAsVeteran();
    support::tapBuilding(game, "sprite_lianhun0");
    game.waitFor("CardSoulShopView", 2);
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  }
  void refresh() { game.tap("bn_refresh"); }

  // The achievement list, whose first row the veteran has finished.
  void reachAchievements() {
    arriveAsVeteran();
    game.tapAt(game.node("HomeView").find("sprite_chengjiu0")->worldBounds().center());
    game.waitFor("AchievementView", 2);
    game.advance(0.5);
    game.tap("tab2");
    game.advance(0.5);
  }
  void claimAchievement() { game.tap(*game.node("achievement_10101").find("bn_reward")); }

private:
  void openTab(ActMenu menu) {
    loginAs(support::players::fresh().with(
        [](standin::Player& player) { player.treasury().grant(standin::Reward::gold(1000)); }));
    openHall();
    tapTab(menu);
  }
  void arriveAsVeteran() {
    loginAs(support::players::veteran());
    // The city's hint runs along the bottom for a while after arrival.
    game.advance(8);
    runningScene().getDisplayContainer().removeAllChildren();
  }
};

template <class Request, class Reply>
WaitingCase waitingOf(std::string name, Cover cover, double held, void (RequestWaiting::*reach)(),
                      void (RequestWaiting::*send)()) {
  return {std::move(name), schema::PbMsgId<Request>, schema::PbMsgId<Reply>, cover, held, reach, send};
}

using J = RequestWaiting;
const std::vector<WaitingCase> kCases = {
    // Quick money's pay button sets its own busy flag and shows no spinner.
    waitingOf<proto::ReqUseQuickMoney, proto::ReqUseQuickMoneyResult>("QuickMoneysPay", Cover::Nothing, 0,
                                                                      &J::reachQuickMoney, &J::pay),
    waitingOf<proto::UseMoneyTree, proto::UseMoneyTreeResult>("AShakeOfTheMoneyTree", Cover::Nothing, 0,
                                                              &J::reachMoneyTree, &J::shake),
    // The soul store's page lays its own transparent mask, without the spinner.
    waitingOf<proto::PlayerRefreshStoreC2S, proto::PlayerRefreshStoreResultS2C>(
        "TheSoulStoresRefresh", Cover::Mask, 0, &J::reachSoulStore, &J::refresh),
    // The market's spinner stays half a second after a refresh succeeds, before the list is laid again.
    waitingOf<proto::PlayerRefreshStoreC2S, proto::PlayerRefreshStoreResultS2C>(
        "TheMarketsRefresh", Cover::Spinner, 0.5, &J::reachMarket, &J::refresh),
    // An achievement's claim stamps its row at once and waits behind the screen's mask.
    waitingOf<proto::AskForAchievementDrop, proto::AskForAchievementDropResult>(
        "AnAchievementsClaim", Cover::Mask, 0, &J::reachAchievements, &J::claimAchievement),
    waitingOf<proto::AskForLevelReward, proto::AskForLevelRewardResult>(
        "ALevelGiftsClaim", Cover::Spinner, 0, &J::reachLevelGifts, &J::claimLevelGift),
};

std::string coverName(Cover cover) {
  switch (cover) {
    case Cover::Nothing: return "nothing";
    case Cover::Spinner: return "the spinner";
    case Cover::Mask: return "a mask";
    case Cover::Mixed: return "now one thing, now another";
  }
  return "?";
}

TEST_P(RequestWaiting, ThePlayerWaitsAsTheGameAsks) {
  const WaitingCase& row = GetParam();
  (this->*row.reach)();
  game.server.setReplyDelay(kReplyDelay);
  game.watchWaiting(row.request, row.reply);
  (this->*row.send)();
  game.advance(kReplyDelay / 2);
  game.picture("conventions/waiting-" + row.name);
  const auto& waiting = game.waiting();
  game.waitUntil([&] { return waiting.isAnswered && !runningScene().isLoading(); }, kReplyDelay + 3,
                 "the reply, and an end to the spinner");
  game.server.setReplyDelay(0);
  game.advance(1);

  ASSERT_TRUE(waiting.isSent);
  EXPECT_EQ(coverName(waiting.cover()), coverName(row.cover))
      << waiting.spinnerFrames << " of " << waiting.frames << " frames showed the spinner, "
      << waiting.maskFrames << " a mask";
  EXPECT_NEAR(waiting.spinnerAfterReply, row.heldAfterReply, kOneFrame);
}

INSTANTIATE_TEST_SUITE_P(Requests, RequestWaiting, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WaitingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace client
