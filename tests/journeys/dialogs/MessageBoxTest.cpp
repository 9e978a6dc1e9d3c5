#include "FrameworkJourney.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/shop/ShopItem.h"
#include "client/view/component/popup/Common.h"
#include "client/view/component/popup/MessageBoxHelp.h"
#include "engine/text/RichLabel.h"
#include "protocol/bag.pb.h"
#include "protocol/shop.pb.h"
#include "standin/player/Player.h"

namespace {

using namespace client;
using namespace client::MessageBoxHelp;
using namespace engine;

constexpr uint32_t kGreen = 62253;
constexpr uint32_t kRed = 16711680;

// Leaves the player with exactly count of the item, whatever was held before. A grant adds to the
// stock, so the old stock is spent first: with 5 held and a count of 2, it spends 5 and then
// grants 2. A zero on either side skips that step. The gold is set outright.
players::Edit holding(int item, int count, int gold) {
  return [=](standin::Player& player) {
    const int64_t held = player.inventory().itemCount(item);
    if (held > 0) {
      EXPECT_TRUE(player.treasury().spend(standin::Reward::item(item, held)));
    }
    if (count > 0) player.treasury().grant(standin::Reward::item(item, count));
    player.common().set_money(gold);
  };
}

TEST_F(FrameworkJourney, AMessageBoxClosesOnWhatItsCallerLeftOut) {
  for (const char* button : {"btn_MB_OK", "btn_MB_CANCEL", ""}) {
    // The handlers hold this string by reference, so the box has to be gone before the pass ends.
    // A fresh string in each pass keeps the steps of one box out of the next.
    std::string steps;
    const MessageBox::Binder watcher{.init = [&](auto&&...) { steps += "init "; },
                                     .clean = [&](auto&&...) { steps += "clean"; }};
    // The watcher is bound to lbl_txt and also to a name the box does not have. The steps below
    // hold a single init and a single clean, so the name without a node is passed over quietly. No
    // OK or cancel handler is given, which leaves the closing to the box.
    MessageBox::showTalentBankFinishRightNow(
        {{"lbl_txt", watcher}, {"lbl_nums", bindStringTTF(120)}, {"absent", watcher}},
        {.event_NOMB_ENTER = {this, [&] { steps += "enter "; }},
         .event_NOMB_LEAVE = {this, [&] { steps += "leave "; }}});
    game.advance(kGrowing);
    game.picture("framework/box-bank-finish");
    // The centre lies on the box itself: this tap must neither close it nor reach the screen.
    game.tapAt(screenCenter());
    EXPECT_EQ(tapsBelow, 0);
    *button ? game.tap(button) : game.tapAt(kBeside);
    // The leave handler runs before the binder's clean, and the order is the same for both buttons
    // and for the touch beside the box.
    EXPECT_EQ(steps, "init enter leave clean") << button;
  }
  EXPECT_EQ(tapsBelow, 1);  // A touch beside it goes on to the screen.
}

TEST_F(FrameworkJourney, TheTalentBoxesShowTheirMembers) {
  const RichMarkup::Style line{.color = 0xffffff, .size = Size(430, 0)};
  const auto value = [](std::string text, uint32_t rgb) { return RichMarkup::Run{std::move(text), rgb}; };
  const auto look = [&](const std::string& picture) {
    game.advance(kGrowing);
    game.picture("framework/" + picture);
  };
  int upgrades = 0;
  // With a handler of its own the box is closed from inside that handler, and the count shows that
  // it ran. The same events serve the three boxes below.
  const MessageBox::Events events{.event_MB_OK = {this, [&](MessageBox& box) { ++upgrades, box.close(); }}};

  MessageBox::showTalentUpgrade(
      {{"lbf_skillname", bindStringTTF("坚甲利兵")},
       {"spr_skill", bindImageSprite("#tile_4.png")},
       {"lbl_lv", bindStringTTF("3/10")},
       {"lbl_attack", bindStringTTF(30)},
       {"lbl_attack_add", bindStringTTF(40)},
       {"lbl_pay", bindStringTTF(12000)},
       {"lbl_cost", bindStringTTF(80, colors::kRed)},
       {"lbl_time", bindStringTTF({})},
       {"node_info",
        {.init =
             [](MessageBox&, Node& info) {
               info.add<RichLabel>("全体武将的攻击提高30点。", 20, Size(400, 0))
                   ->setPositionY(info.size().height);
             }}},
       {"lbl_desc_base", bindTTF2RichText(line, {value("20", kGreen), "兵法", value("15", kRed), ""})}},
      events);
  look("box-talent-upgrade");
  // The runs fill the gaps of the box's own sentence in order: 20 becomes the level, then comes
  // the name of the branch, then 15 becomes the points.
  EXPECT_EQ(game.textOf("lbl_desc_base"), "升级条件：主公20级，兵法天赋累计投入15点");
  EXPECT_EQ(game.textOf("lbl_time"), "暂无");
  game.tap("btn_MB_Upgrade");
  EXPECT_EQ(upgrades, 1);

  MessageBox::showTalentBankUpgrade({{"lbl_level_req", bindTTF2RichText(line, {value("40", kRed)})},
                                     {"lbl_lv", bindStringTTF(40, colors::kRed)},
                                     {"lbl_stock", bindStringTTF(600)},
                                     {"lbl_stock_up", bindStringTTF("+200")},
                                     {"lbl_defense", bindStringTTF("20%")},
                                     {"lbl_defense_up", bindStringTTF("+5%")},
                                     {"lbl_pay", bindStringTTF(50000)},
                                     {"lbl_time", bindStringTTF("02:00:00")}},
                                    events)
      .setEnableOKButton(false);
  look("box-bank-upgrade");
  // In this box the node behind setEnableOKButton is btn_MB_Upgrade. It stays visible but
  // disabled, so the test leaves by the cancel button.
  EXPECT_FALSE(isEnabled("btn_MB_Upgrade"));
  game.tap("btn_MB_CANCEL");

  MessageBox::showTalentFinishRightNow({{"lbl_skillname", bindStringTTF("坚甲利兵")},
                                        {"spr_icon", bindImageSprite("#tile_4.png")},
                                        {"lbl_levelmin", bindStringTTF(3)},
                                        {"lbl_levelmax", bindStringTTF(4)},
                                        {"lbl_timer", bindStringTTF("00:42:10")},
                                        {"lbl_money", bindStringTTF(15)}},
                                       events);
  look("box-talent-finish");
  // The finishing box has no such button. Finding none also shows that both upgrade boxes are
  // gone.
  EXPECT_FALSE(game.shows("btn_MB_Upgrade"));
}

TEST_F(FrameworkJourney, TheQuickPurchaseBuysItsItemAndUsesIt) {
  // No spirit item and exactly the price of one, so a single purchase brings the gold to 0.
  game.editPlayer(holding(ShopItem::Spirit, 0, 20));
  const int spirit = player().getSpirit();

  Common::CommonFastBuySpirit();
  game.advance(1.5);
  game.picture("framework/quick-purchase");
  EXPECT_EQ(game.textOf("lbl_price"), "20");
  // With nothing held there is nothing to use, and buying is the one way on.
  EXPECT_FALSE(isEnabled("btn_use"));
  game.tap("btn_buy");

  game.waitForText("使用成功", 2);
  EXPECT_FALSE(game.shows("MessageBox"));
  EXPECT_EQ(player().getSpirit(), spirit + 30);
  EXPECT_EQ(player().getMoney(), 0);
  // One tap both buys and uses: the item that came in was spent again at once, leaving 30 more
  // spirit and an empty stock.
  EXPECT_EQ(package().getPropsNumByConfigId(ShopItem::Spirit), 0);
}

TEST_F(FrameworkJourney, TheQuickPurchaseUsesAHeldItemAndStaysWhenThatFails) {
  // Two tokens and no gold: the use can only succeed by taking a held item, which the missing buy
  // request below confirms.
  game.editPlayer(holding(ShopItem::Token, 2, 0));
  const int tokens = player().getToken();
  Common::CommonFastBuyToken();
  game.advance(1.5);
  game.picture("framework/quick-purchase-held");
  game.tap("btn_use");
  EXPECT_EQ(player().getToken(), tokens + 5);
  EXPECT_EQ(game.server.countRequests<proto::PlayerBuyFormStoreC2S>(), 0);
  game.advance(4);

  // The server refuses a second war drum while the first is at work.
  game.editPlayer(holding(ShopItem::ExpeditionBuffer, 0, 100));
  // The flag is what the pass expects. The first drum is bought, used and closes the box; the
  // second is bought too, but its use is refused and the box stays.
  for (const bool stays : {false, true}) {
    Common::CommonFastBuy(ShopItem::ExpeditionBuffer);
    game.advance(1.5);
    if (!stays) game.picture("framework/quick-purchase-buff");
    // For this item the use button is absent, where the spirit box showed it disabled.
    EXPECT_FALSE(game.shows("btn_use"));
    game.tap("btn_buy");
    EXPECT_EQ(game.shows("MessageBox"), stays);
  }
  EXPECT_TRUE(game.showsText("系统错误"));
  // After the failure the button has to come back to life, or the box left open could not be used
  // again.
  EXPECT_TRUE(isEnabled("btn_buy"));
}

TEST_F(FrameworkJourney, TheQuickPurchaseClosesWhenItsBuyIsRefused) {
  game.editPlayer(holding(ShopItem::Spirit, 0, 20));
  Common::CommonFastBuySpirit();
  game.advance(kGrowing);
  // The gold is gone, but the client has not heard so yet.
  game.server.holdReplies();
  // The replies are held before this edit, so the client goes on believing in its 20 gold and lets
  // the purchase through. Were the order reversed, it could learn of the loss first and never send
  // the request.
  game.editPlayer(holding(ShopItem::Spirit, 0, 0));
  game.tap("btn_buy");
  game.server.releaseReplies();
  game.advance(0.1);
  EXPECT_EQ(game.server.countRequests<proto::PlayerBuyFormStoreC2S>(), 1);
  // The use would follow a successful purchase; after a refusal it must not be sent.
  EXPECT_EQ(game.server.countRequests<proto::UseItemC2S>(), 0);
  // Both are checked at once: neither the box nor the loading state may outlive the refused reply.
  EXPECT_FALSE(game.shows("MessageBox") || runningScene().isLoading());
}

TEST_F(FrameworkJourney, TheQuickPurchaseOffersARechargeToThePoor) {
  // One gold less than the price of 20, the nearest amount that must lead to the recharge
  // question. The client decides this by itself, so no buy request is counted.
  game.editPlayer(holding(ShopItem::Spirit, 0, 19));
  Common::CommonFastBuySpirit();
  game.advance(kGrowing);
  game.tap("btn_buy");
  game.advance(kGrowing);
  game.picture("framework/box-recharge");
  EXPECT_TRUE(game.showsText("是否前往充值"));
  EXPECT_EQ(game.server.countRequests<proto::PlayerBuyFormStoreC2S>(), 0);
  game.tap("btn_MB_OK");
  // Neither the question nor the purchase box under it may remain after the OK.
  EXPECT_FALSE(game.shows("MessageBox"));
}

TEST_F(FrameworkJourney, TheQuickPurchaseDoesNotOpenForWhatTheStoreLacks) {
  Common::CommonFastBuy(31000110);
  game.waitForText("没有这件商品", 1);
  EXPECT_FALSE(game.shows("MessageBox"));
}

}  // namespace
