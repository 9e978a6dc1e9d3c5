#include "StagesJourney.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/shop/Shop.h"
#include "client/model/shop/ShopItem.h"
#include "client/view/scenario/stage/ScenarioPopQuickFight.h"
#include "engine/widget/EditBox.h"
#include "protocol/campaign.pb.h"
#include "protocol/sync.pb.h"

namespace {

using namespace client;

constexpr int kStage = 1010011;

class CampaignJourneySweep : public CampaignJourneyStages {
protected:
  void openSweep(int freeSweeps, int tickets) {
    loginAs(players::veteran());
    // The server stores the free sweeps used, not those left: with 5 a day, asking for 1 records
    // 4. The login comes first because the daily number is the player's own.
    const int used = Scenario::Instance().getVipFreeQuickFightCount() - freeSweeps;
    game.editPlayer(
        [&](standin::Player& player) { player.daily().mutable_vip_daily()->set_free_quick_stage(used); });
    setBalance(Kind::Item, tickets, ShopItem::Ticket);
    openStagePopup(kStage);
    game.tap("btnEasy");
    tapAndWait("btnAutoFight");
  }

  int sent() { return game.server.countRequests<proto::QuickFightInstanceC2S>(); }
  std::string typed() { return game.node<engine::EditBox>("inputCount").text(); }
  // Free sweeps left, then tickets left: "0+2" means no free sweep and two tickets.
  std::string counters() {
    return game.textOf("labelHookVipCount") + "+" + game.textOf("labelHookTicketCount");
  }
};

TEST_F(CampaignJourneySweep, ThreeSweepsASecondApartUseUpTheTicketsAndTenAreBought) {
  openSweep(1, 2);
  game.picture("campaign/sweep");
  // One free sweep and two tickets allow three, so 99 is cut down to 3.
  game.fill("inputCount", "99");
  EXPECT_EQ(typed(), "3");

  game.tap("btnStart");
  game.advance(0.8);
  // The checks fall at 0.8 and 1.3 seconds, then 1.8 and 2.3, then 2.8 and 3.3: just before and
  // after each sweep is sent. The free sweep goes first, which leaves "0+2" after the first round.
  for (int sweeps = 0; const char* left : {"0+2", "0+1", "0+0"}) {
    EXPECT_EQ(sent(), sweeps);
    const int64_t coin = player().getCoin();
    game.advance(0.5);
    EXPECT_EQ(sent(), ++sweeps);
    EXPECT_EQ(counters(), left);
    EXPECT_EQ(player().getCoin(), coin + stage(kStage)->getStageCoin());
    EXPECT_TRUE(game.showsText(_tr("battle_times:%{count}", {{"count", sweeps}})));
    EXPECT_EQ(game.textOf("labelCoin"), "+" + std::to_string(stage(kStage)->getStageCoin()));
    game.advance(0.5);
  }
  game.picture("campaign/sweep-running");

  // The start button returns when the run is over. With nothing left to spend, tapping it offers
  // ten tickets, and buying them fills the input with 10.
  game.waitFor("btnStart", 1);
  tapAndWait("btnStart");
  game.picture("campaign/sweep-buy-tickets");
  const int64_t gold = player().getMoney();
  const auto cell = Shop::Instance().getShopItemByConfigId(ShopCurViewType::DianCang, ShopItem::Ticket);
  const int64_t price = 10 * cell->getDiscountPrice();
  confirm();
  EXPECT_EQ(player().getMoney(), gold - price);
  EXPECT_EQ(counters(), "0+10");
  EXPECT_EQ(typed(), "10");
}

TEST_F(CampaignJourneySweep, StoppingStillListsTheSweepThatIsOnItsWay) {
  openSweep(5, 0);
  game.tap("onMaxHandler");
  game.tap("btnStart");
  // The first sweep is sent within the 1.2 seconds but its answer is held back, so the stop comes
  // between the two. The released answer must still be listed, and no second sweep may follow.
  game.server.holdReplies();
  game.advance(1.2);
  game.tap("btnCancleHook");
  game.server.releaseReplies();
  game.advance(3);
  EXPECT_TRUE(game.shows("AutoFightDropItem"));
  EXPECT_EQ(sent(), 1);

  game.tap("btnStart");
  // Closing within the first second leaves before the next sweep is due, so the count stays at 1.
  game.tap("btnClose");
  game.advance(2);
  EXPECT_EQ(sent(), 1);
}

TEST_F(CampaignJourneySweep, TicketsThatNobodySellsAreNotOffered) {
  openSweep(0, 0);
  // Empties the client's catalogue, so no price can be found. The popup has to say that tickets
  // are short instead of asking to buy.
  const_cast<Shop::Catalogue&>(Shop::Instance().getShopData(ShopCurViewType::DianCang)).clear();
  game.tap("btnStart");
  EXPECT_TRUE(game.showsText(_tr("not_enough_hook_ticket")));
  EXPECT_FALSE(game.shows("leftMenuItem"));
  game.advance(2);
  EXPECT_EQ(sent(), 0);
}

TEST_F(CampaignJourneySweep, ABlockWithoutThePlayersPurseGainsNoCurrency) {
  openSweep(1, 0);
  auto* popup = game.find<ScenarioPopQuickFight>();
  game.tap("btnStart");
  game.waitFor("AutoFightDropItem");
  proto::ClientSync sync;
  // An empty answer is handed to the popup directly. It adds a block at the end of the list, only
  // 35 high as it has no drops, with "+0" for the coin.
  popup->onhookOnceResult(sync);
  const engine::Node& bare = *game.node("AutoFightDropItem").parent()->children().back();
  EXPECT_EQ(bare.size().height, 35);
  EXPECT_TRUE(game.showsText("+0"));

  // Four cards in one answer are enough to bring up the arrow at the right of the drops.
  for (const int general : {14010301, 13040202, 12050403, 14050204}) {
    auto& change = *sync.add_card();
    change.set_action(proto::ClientSync::Add);
    change.mutable_object()->set_config_id(general);
  }
  popup->onhookOnceResult(sync);
  game.picture("campaign/sweep-four-drops");
  EXPECT_TRUE(game.shows("spriteRightArrow"));
}

}  // namespace
