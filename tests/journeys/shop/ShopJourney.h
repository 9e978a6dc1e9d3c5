#pragma once

#include <string>

#include "client/framework/Localization.h"
#include "client/model/player/Player.h"
#include "client/model/recharge/Pay.h"
#include "client/model/shop/ShopItem.h"
#include "client/view/component/popup/InputPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/shop/PayListItemView.h"
#include "client/view/shop/ShopBaseView.h"
#include "client/view/shop/ShopPayView.h"
#include "client/view/shop/ShopSaleListItem.h"
#include "engine/text/Label.h"
#include "engine/widget/TableCell.h"
#include "engine/widget/TableView.h"
#include "standin/player/Player.h"
#include "support/driver/Sight.h"
#include "support/journey/Journey.h"

namespace client {

// The shop, reached from the city by the bottom menu or the top bar's recharge button. Its views send
// nothing of their own, and the desktop's purchases reach the stand-in's order desk.
class ShopJourney : public support::Journey {
protected:
  void arrive(const players::Preset& preset = players::veteran()) {
    game.device.orderUrl = "http://127.0.0.1:8080/pay/order";
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    // The city's hint runs along the bottom for a while after arrival.
    game.advance(8);
    // The city's list of activities opens over the menu at each arrival.
    runningScene().getDisplayContainer().removeAllChildren();
  }
  // No screen of the game asks for the month card through a chosen channel; the month-card journeys arrive
  // in a build of these payment channels and ask for it as one would, then work what comes by taps.
  void askForTheMonthCard(const std::string& payChannels,
                          const players::Preset& preset = players::veteran()) {
    game.channels.payChannels = payChannels;
    arrive(preset);
    Pay::Instance().autoBuyVipCard();
  }
  // The bottom menu's store entry (entries count from 0).
  void openShop() {
    game.tap("bottomEntry4");
    game.waitFor("ShopBaseView", 2);
    game.advance(1);
  }
  // The tab strip's entries count from 1; four are in view, and the strip slides to the fifth.
  void openTab(int position) {
    if (!game.shows("tab" + std::to_string(position))) {
      game.drag(game.node("tab3"), {-300, 0});
      game.advance(1);
    }
    game.tap("tab" + std::to_string(position));
    game.advance(1);
  }
  ShopBaseView& shop() const { return *game.find<ShopBaseView>(); }

  // The row of the store cell, scrolled into view.
  ShopSaleListItem& row(int cellId) {
    engine::TableView& table = *shop().getTable();
    const auto shown = [&]() -> ShopSaleListItem* {
      for (int index = 0; index < table.cellCount(); ++index) {
        const engine::TableCell* cell = table.cellAt(index);
        auto* row = cell ? cell->content<ShopSaleListItem>() : nullptr;
        if (row && row->getData()->getId() == cellId && row->worldBounds().center().y > 200 &&
            row->worldBounds().center().y < 700)
          return row;
      }
      return nullptr;
    };
    if (!shown()) game.scrollUntil(table, [&] { return shown() != nullptr; });
    return *shown();
  }
  void buy(int cellId) {
    game.tap(*row(cellId).find("bn_buy"));
    game.advance(0.2);
  }
  PayListItemView& payRow(int index) {
    engine::TableView& table = *game.find<ShopPayView>()->getTable();
    const auto shown = [&]() -> PayListItemView* {
      const engine::TableCell* cell = table.cellAt(index);
      auto* row = cell ? cell->content<PayListItemView>() : nullptr;
      return row && row->worldBounds().center().y > 200 && row->worldBounds().center().y < 700 ? row
                                                                                               : nullptr;
    };
    if (!shown()) game.scrollUntil(table, [&] { return shown() != nullptr; });
    return *shown();
  }
  // Both Gash+ choosers, the recharge tab's panel and the month card's, work alike: the channel opens on
  // Taiwan and its point cards, and each choice of area and method changes what goes with the order. The
  // pictures are named after the chooser: its area list always, and its panel after each choice if asked.
  void chooseGashPlusInHongkongByCreditCard(const std::string& chooser, bool picturesEachChoice = false) {
    game.tapText(_tr("pay_channel_gash"));
    game.advance(1);
    EXPECT_TRUE(game.shows("pay_check_ball3"));
    EXPECT_EQ(game.textOf("areaFont"), _tr("Taiwan"));
    EXPECT_EQ(game.textOf("payMethodFont"), "点数卡");
    ASSERT_NE(Pay::Instance().getPayPram4GashChannel(), nullptr);
    EXPECT_EQ(Pay::Instance().getPayPram4GashChannel()->erpid(), "TW01");
    if (picturesEachChoice) picture(chooser + "-gash");

    game.tap("areaBtn");
    game.advance(1);
    picture(chooser + "-areas");
    // Each option is a row of 40 points, its name in letters of 24.
    const auto options = support::sight::byProminence([](const engine::Node& node) {
      const auto* label = dynamic_cast<const engine::Label*>(&node);
      return label && label->text() == _tr("Hongkong") &&
             dynamic_cast<const engine::TableCell*>(node.parent());
    });
    ASSERT_FALSE(options.empty());
    EXPECT_EQ(static_cast<const engine::Label*>(options.front())->fontSize(), 24);
    EXPECT_EQ(options.front()->parent()->size().height, 40);
    game.tapText(_tr("Hongkong"));
    game.advance(1);
    EXPECT_EQ(game.textOf("areaFont"), _tr("Hongkong"));
    EXPECT_EQ(Pay::Instance().getPayPram4GashChannel()->erpid(), "HK01");
    game.tap("payMethodBtn");
    game.advance(1);
    game.tapText("信用卡");
    game.advance(1);
    EXPECT_EQ(game.textOf("payMethodFont"), "信用卡");
    EXPECT_EQ(Pay::Instance().getPayPram4GashChannel()->erpid(), "HK02");
    if (picturesEachChoice) picture(chooser + "-gash-hongkong");
  }

  void picture(const std::string& name) {
    game.advance(0.8);
    game.picture("shop/" + name);
  }
  int64_t serverGold() { return game.serverPlayer().common().money(); }
  int64_t serverCoins() { return game.serverPlayer().common().coin(); }
};

}  // namespace client
