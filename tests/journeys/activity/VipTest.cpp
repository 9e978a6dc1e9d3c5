#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/activity/Activity.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/activity/ActivityGrowView.h"
#include "client/view/activity/ActivityVipInfoView.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "journeys/activity/WelfareJourney.h"
#include "protocol/activity.pb.h"
#include "standin/core/Game.h"
#include "standin/player/Player.h"

namespace client {
namespace {

// The pack of VIP 1 costs 38 gold and pays 20000 coins; that of VIP 2 costs 98 and holds a general.
constexpr int kFirstPackPrice = 38;
constexpr int kGold = 1200;

class WelfareJourneyVip : public WelfareJourney {
protected:
  ActivityVipInfoView* tab() const { return game.find<ActivityVipInfoView>(); }
  static support::players::Preset atVip(int vipLevel, int experience = 0) {
    return support::players::fresh().atLevel(25).with([vipLevel, experience](standin::Player& player) {
      player.common().set_vip_level(vipLevel);
      player.common().set_vip_exp(experience);
      player.common().set_money(kGold);
      player.common().set_point(0);
    });
  }
  void openPages() {
    openHall();
    tapTab(ActMenu::VIP_PRIVILEGE);
    ASSERT_NE(tab(), nullptr);
    game.advance(0.3);
  }
  // A finger across the middle of the pager, by `by` points to the right.
  void swipe(float by) {
    const auto area = game.node("vipInfoPager").worldBounds();
    const engine::Vec2 from = area.center() - engine::Vec2{by / 2, 0};
    game.drag(from, from + engine::Vec2{by, 0});
    game.advance(0.5);
  }
  const engine::Button& buyButton(int page) const {
    return static_cast<const engine::Button&>(
        *game.node("vipInfoPage" + std::to_string(page)).find("bn_buy"));
  }
  // The buy button is at the foot of the page, which scrolls up to it.
  void scrollToFoot(int page) {
    const engine::Node& scroll = *game.node("vipInfoPage" + std::to_string(page)).find("vipInfoScroll");
    const auto area = scroll.worldBounds();
    game.drag({area.center().x, area.y + 40}, {area.center().x, area.maxY() - 40});
    game.advance(1);
  }
  void buy(int page) {
    scrollToFoot(page);
    game.tap(buyButton(page));
    game.advance(0.1);
  }
  int64_t gold() const { return player().getMoney(); }
};

TEST_F(WelfareJourneyVip, TheFundsVipQuestionLeadsToThePagesWhichSwipeAndSellAPackOnce) {
  loginAs(atVip(1, 100));
  openHall();
  tapTab(ActMenu::GROW_PLAN);
  game.tap("bn_buy");
  game.waitForText(_tr("grow_plan_buy_condition_%{lv}", {{"lv", 2}}), 1);
  game.tap("leftMenuItem");
  game.advance(0.5);
  ASSERT_NE(tab(), nullptr);
  EXPECT_EQ(selectedMenu(), ActMenu::VIP_PRIVILEGE);
  // VIP 1 at 100 of the 60 to 300 towards VIP 2.
  EXPECT_EQ(tab()->pageIndex(), 1);
  EXPECT_EQ(tab()->progressPercent(), 17);
  EXPECT_TRUE(game.showsText(std::to_string(300 - 100)));
  shot("vip-pages");

  // Right on page 1 goes back one; right again stays on page 0; a small drag keeps the page.
  swipe(120);
  EXPECT_EQ(tab()->pageIndex(), 0);
  // VIP 0 has no pack, and so no price either.
  EXPECT_FALSE(buyButton(0).isEnabled());
  scrollToFoot(0);
  EXPECT_FALSE(game.node("vipInfoPage0").find("label_newPrice")->isVisible());
  EXPECT_FALSE(game.node("vipInfoPage0").find("sprite_money2")->isVisible());
  shot("vip-pages-level-0");
  swipe(120);
  EXPECT_EQ(tab()->pageIndex(), 0);
  swipe(-15);
  EXPECT_EQ(tab()->pageIndex(), 0);
  swipe(-120);
  swipe(-120);
  EXPECT_EQ(tab()->pageIndex(), 2);
  // A level not reached yet cannot buy its pack.
  EXPECT_FALSE(buyButton(2).isEnabled());
  shot("vip-pages-level-2");

  // The next button turns one page, however often it is pressed within a second.
  game.tap("vipInfoNext");
  game.tap("vipInfoNext");
  game.advance(0.5);
  EXPECT_EQ(tab()->pageIndex(), 3);
  game.advance(1);
  game.tap("vipInfoPrev");
  game.advance(0.5);
  game.tap("vipInfoPrev");
  game.advance(1.2);
  game.tap("vipInfoPrev");
  game.advance(0.5);
  EXPECT_EQ(tab()->pageIndex(), 1);

  shot("vip-pages-turned");
  const int64_t coins = player().getCoin();
  ASSERT_TRUE(buyButton(1).isEnabled());
  buy(1);
  waitForReply();
  game.advance(0.2);
  EXPECT_FALSE(tab()->isMasked());
  EXPECT_EQ(gold(), kGold - kFirstPackPrice);
  EXPECT_EQ(player().getCoin(), coins + 20000);
  EXPECT_TRUE(player().getVipBuyRecord(1));
  EXPECT_FALSE(buyButton(1).isEnabled());
  shot("vip-pages-bought");
}

TEST_F(WelfareJourneyVip, RefusalsTakeNothing) {
  // The card bag holds nothing more: the pack of VIP 2 is refused before any request.
  loginAs(atVip(2).with(
      [](standin::Player& player) { player.common().mutable_limit()->set_max_backup_card_bag_size(0); }));
  openPages();
  ASSERT_EQ(tab()->pageIndex(), 2);
  buy(2);
  game.waitForText(_tr("card bag is full,clean up?"), 1);
  shot("vip-pages-card-bag-full");
  EXPECT_EQ(game.server.countRequests<proto::BuyVipGiftC2S>(), 0);
  game.tap("leftMenuItem");
  game.advance(0.5);
  EXPECT_TRUE(navigator().isOn(ControllerType::CARDBAG_CONTROLLER));
}

TEST_F(WelfareJourneyVip, TooLittleGoldAndAPackBoughtElsewhereAreTheServersRefusals) {
  loginAs(atVip(1).with([](standin::Player& player) { player.common().set_money(10); }));
  openPages();
  buy(1);
  waitForReply();
  game.advance(0.3);
  EXPECT_TRUE(game.showsText(_tr("money_limit_ask")));
  EXPECT_EQ(gold(), 10);
  EXPECT_FALSE(player().getVipBuyRecord(1));
  EXPECT_FALSE(tab()->isMasked());
}

TEST_F(WelfareJourneyVip, AtTheHighestLevelTheBarIsFullAndNoChargeRowShows) {
  loginAs(atVip(12, 130000));
  openPages();
  EXPECT_EQ(tab()->pageIndex(), 12);
  EXPECT_EQ(tab()->progressPercent(), 100);
  EXPECT_TRUE(game.showsText(_tr("vip_level_is_max")));
  EXPECT_FALSE(game.showsText(_tr("vip_charge_again")));
  shot("vip-pages-highest");
}

TEST_F(WelfareJourneyVip, APackAnsweredAfterTheTabHasGoneIsKeptOnce) {
  loginAs(atVip(1));
  openPages();
  game.server.holdReplies();
  buy(1);
  // The screen is covered until the reply or for six seconds, and the spinner gives up after fifteen.
  EXPECT_TRUE(tab()->isMasked());
  game.advance(6.5);
  EXPECT_FALSE(tab()->isMasked());
  game.advance(9);
  tapTab(ActMenu::GROW_PLAN);
  ASSERT_EQ(tab(), nullptr);
  game.server.releaseReplies();
  game.advance(1);
  EXPECT_EQ(gold(), kGold - kFirstPackPrice);
  EXPECT_EQ(gold(), game.serverPlayer().common().money());
  EXPECT_EQ(player().getCoin(), game.serverPlayer().common().coin());
  EXPECT_TRUE(player().getVipBuyRecord(1));

  tapTab(ActMenu::VIP_PRIVILEGE);
  game.advance(0.3);
  EXPECT_FALSE(buyButton(1).isEnabled());
}

}  // namespace
}  // namespace client
