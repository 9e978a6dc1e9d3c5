#include <fmt/format.h>

#include "client/framework/Localization.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/ArcheryLottery.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/activity/ActivityShootView.h"
#include "client/view/component/frames/HelpView.h"
#include "engine/scene/Director.h"
#include "journeys/activity/WelfareJourney.h"
#include "protocol/activity.pb.h"
#include "standin/activities.pb.h"
#include "standin/player/Player.h"
#include "standin/player/Treasury.h"

namespace client {
namespace {

class ArcheryJourney : public WelfareJourney {
protected:
  static support::players::Preset withGold(int64_t gold) {
    return support::players::fresh().with(
        [gold](standin::Player& player) { player.treasury().grant(standin::Reward::gold(gold)); });
  }
  ActivityShootView* tab() const { return game.find<ActivityShootView>(); }
  void openArchery(const support::players::Preset& preset) {
    loginAs(preset);
    openHall();
    tapTab(ActMenu::BIG_WHEEL);
    ASSERT_NE(tab(), nullptr);
    EXPECT_EQ(selectedMenu(), ActMenu::BIG_WHEEL);
  }
  // Reads the tab at each check, so the tab must stay open until the shot ends.
  void waitForTheShow() {
    game.waitUntil([&] { return !tab()->isBusy(); }, 20, "the end of the shot");
  }
  // Each stack of the bag holds what the server says.
  void expectBagAsOnServer() {
    // The loop follows the server's stacks, so an item that only the client holds is not compared.
    for (const auto& stack : game.serverPlayer().state().item().item())
      EXPECT_EQ(package().getPropsNumByConfigId(stack.type_id()), stack.count()) << stack.type_id();
  }
};

TEST_F(ArcheryJourney, OneShotRunsTheCrossToItsPrizeWhereTheArrowStays) {
  openArchery(withGold(1000));
  const int64_t price = ArcheryLottery::shotPrice();
  EXPECT_EQ(textOf("txtPriceOne"), fmt::format("{}", price));
  // Ten shots have no discount: the label shows ten times the price of one.
  EXPECT_EQ(textOf("txtPriceTen"), fmt::format("{}", price * 10));
  EXPECT_EQ(textOf("txtFTimes"), fmt::format("{}次", ArcheryLottery::chestCount(1)));
  EXPECT_EQ(textOf("txtTTimes"), fmt::format("{}次", ArcheryLottery::chestCount(3)));
  EXPECT_FALSE(textOf("txtItem12Name").empty());
  picture("archery");

  game.tap("btnHelp");
  game.advance(0.5);
  ASSERT_NE(game.find<HelpView>(), nullptr);
  picture("archery-help");
  game.tapAt(engine::screenCenter());
  game.advance(0.5);
  EXPECT_EQ(game.find<HelpView>(), nullptr);

  // Read before the tap, so that the check after the show can expect exactly one price less,
  // although the button is tapped twice.
  const int64_t gold = player().getMoney();
  game.tap("btnShootOne");
  game.advance(1.2);
  game.tap("btnShootOne");
  game.advance(0.3);
  EXPECT_EQ(game.server.countRequests<proto::ReqUseBigWheel>(), 1) << "a tap during the run sends nothing";
  EXPECT_TRUE(tab()->isBusy());
  EXPECT_TRUE(tab()->run().isRunning());
  EXPECT_EQ(tab()->keptShots(), 0) << "the bar waits for the end of the run";
  picture("archery-running");

  waitForTheShow();
  EXPECT_TRUE(game.shows("archery_celebration")) << "the fanfare plays as the shot ends";
  EXPECT_FALSE(game.shows("banner")) << "without its level-up words";
  const GainedItems& gains = Activity::Instance().archery().lastShotGains();
  ASSERT_EQ(gains.size(), 1u);
  // The server picks the prize, so the expected cell is worked out from the gain it sent rather
  // than fixed here. The size is asserted first because front() needs an element.
  const int target = ArcheryRun::targetOf(ArcheryLottery::cells(), gains.front());
  EXPECT_EQ(tab()->targetCell(), target);
  EXPECT_EQ(tab()->arrowsLanded(), 1);
  EXPECT_EQ(tab()->keptShots(), 1);
  EXPECT_FALSE(tab()->run().isRunning());
  EXPECT_EQ(player().getMoney(), gold - price);
  expectPurseAsOnServer();
  expectBagAsOnServer();
  picture("archery-one-shot");
}

TEST_F(ArcheryJourney, TenShotsLandTenArrowsThenListEveryPrizeAndFillTheFirstChest) {
  openArchery(withGold(1000));
  game.tap("btnShootTen");
  game.advance(3);
  EXPECT_TRUE(tab()->isBusy());
  game.waitUntil([&] { return game.shows("archery_rewards_popup"); }, 20, "the list of prizes");
  EXPECT_EQ(tab()->arrowsLanded(), 10);
  // The tab is free as soon as the list of prizes opens, before the player confirms it.
  EXPECT_FALSE(tab()->isBusy());
  EXPECT_EQ(tab()->keptShots(), 10);
  // The ten shots travel in a single request, not one for each arrow.
  EXPECT_EQ(game.server.countRequests<proto::ReqUseBigWheel>(), 1);
  expectPurseAsOnServer();
  expectBagAsOnServer();
  picture("archery-ten-shots");
  game.tap("confirmMenu");
  game.advance(0.5);
  picture("archery-ten-arrows");

  // Ten shots open the bronze chest.
  game.tap("btnTong");
  game.advance(0.5);
  ASSERT_TRUE(game.shows("archery_chest_popup"));
  picture("archery-chest");
  // Taken before the claim, since the wait below ends when the coins rise above this amount.
  const int64_t coins = player().getCoin();
  game.tap("bn_startReward");
  game.waitUntil([&] { return player().getCoin() > coins; }, 2, "the chest's coins");
  EXPECT_EQ(game.server.countRequests<proto::ReqBigWheelAward>(), 1);
  expectPurseAsOnServer();
  expectBagAsOnServer();
  picture("archery-chest-claimed");

  // Once a run: the server's word says so.
  game.advance(3);
  game.tap("btnTong");
  game.advance(0.5);
  game.tap("bn_startReward");
  game.waitForText(_tr("HasGetAward"), 2);
  // The refused second claim must add no coins on the client, so its amount still equals the
  // server's.
  EXPECT_EQ(player().getCoin(), game.serverPlayer().common().coin());

  // The silver chest needs more shots than were made: nothing is asked.
  game.advance(3);
  game.tap("btnYin");
  game.advance(0.5);
  game.tap("bn_startReward");
  game.waitForText(_tr("NotEnoughTimes"), 2);
  // Two requests in all: the bronze chest's claim and its refused repeat. The silver chest's tap
  // was stopped on the client.
  EXPECT_EQ(game.server.countRequests<proto::ReqBigWheelAward>(), 2);
}

TEST_F(ArcheryJourney, AShotAnsweredAfterTheTabHasGoneStillReachesTheBags) {
  openArchery(withGold(1000));
  // Holding the reply ensures that the tab is gone before the result arrives; otherwise the tab
  // could handle the shot itself.
  game.server.holdReplies();
  game.tap("btnShootTen");
  game.advance(0.2);
  tapTab(ActMenu::MONEY_TREE);
  ASSERT_EQ(tab(), nullptr);
  game.server.releaseReplies();
  game.advance(1);
  // The count lives outside the view, so the late reply updates it with no tab on screen.
  EXPECT_EQ(ArcheryLottery::shotsMade(), 10);
  expectPurseAsOnServer();
  expectBagAsOnServer();

  // Back on the tab, the bar has the shots.
  tapTab(ActMenu::BIG_WHEEL);
  ASSERT_NE(tab(), nullptr);
  // A newly opened tab takes its bar from the shots already made, and starts no run for them.
  EXPECT_EQ(tab()->keptShots(), 10);
  EXPECT_FALSE(tab()->isBusy());
}

TEST_F(ArcheryJourney, ARefusedShotAndAShotThatBringsNothingLeaveTheButtonsFree) {
  openArchery(support::players::fresh().with([](standin::Player& player) {
    // Five gold do not pay for a shot, so the server refuses it and the count of shots stays at 0.
    player.common().set_money(5);
    player.common().set_point(0);
  }));
  game.tap("btnShootOne");
  game.waitForText(_tr("NotEnoughMoney"), 2);
  EXPECT_FALSE(tab()->isBusy());
  EXPECT_EQ(ArcheryLottery::shotsMade(), 0);
  picture("archery-no-gold");

  // A success whose sync gains nothing, such as a gold prize no larger than the price: no run, and the bar
  // and the buttons are up to date at once.
  game.server.holdReplies();
  game.advance(3);
  game.tap("btnShootOne");
  game.advance(0.2);
  // The tab is busy from the tap on, while the reply is still held.
  ASSERT_TRUE(tab()->isBusy());
  // With five gold the server would refuse again, so the success is built by hand and given
  // straight to the tab. No sync comes with it, hence no gains to run to.
  proto::ReqUseBigWheelResult nothing;
  nothing.set_state(proto::ReqUseBigWheelResult::Success);
  tab()->onShot(nothing);
  EXPECT_FALSE(tab()->isBusy());
  EXPECT_FALSE(tab()->run().isRunning());
  EXPECT_EQ(tab()->arrowsLanded(), 0);
  game.server.releaseReplies();
  game.advance(1);
  // The real answer to the second tap arrives only now, after the tab was freed, and must not make
  // it busy again.
  EXPECT_FALSE(tab()->isBusy());
}

}  // namespace
}  // namespace client
