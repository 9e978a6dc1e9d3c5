#pragma once

#include <string>

#include "client/model/shop/ShopItem.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "client/view/shop/ShopBaseView.h"
#include "client/view/shop/ShopTypeItem.h"
#include "client/view/store/CardSoulShopListItem.h"
#include "client/view/store/CardSoulShopPopup.h"
#include "client/view/store/PopShopListView.h"
#include "client/view/store/StoreShelf.h"
#include "engine/widget/TableCell.h"
#include "engine/widget/TableView.h"
#include "standin/player/Player.h"
#include "support/journey/City.h"
#include "support/journey/Journey.h"

namespace client {

// The refreshable stores: the soul, arena, guild and tower stores over the shop's other-stores tab, and the
// VIP store from its building in the city. Their views send nothing of their own.
class StoreJourney : public support::Journey {
protected:
  void arrive(const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    // The city's hint runs along the bottom for a while after arrival.
    game.advance(8);
    // The city's list of activities opens over the menu at each arrival.
    runningScene().getDisplayContainer().removeAllChildren();
  }

  // The shop's fifth tab, which the strip slides to, and the row of the store there.
  void openOtherStore(int row) {
    game.tap("bottomEntry4");
    game.waitFor("ShopBaseView", 2);
    game.advance(1);
    if (!game.shows("tab5")) {
      game.drag(game.node("tab3"), {-300, 0});
      game.advance(1);
    }
    game.tap("tab5");
    game.advance(1);
    engine::TableView& table = *game.find<ShopBaseView>()->getTable();
    const auto shown = [&]() -> ShopTypeItem* {
      const engine::TableCell* cell = table.cellAt(row);
      auto* item = cell ? cell->content<ShopTypeItem>() : nullptr;
      return item && item->worldBounds().center().y > 200 && item->worldBounds().center().y < 700 ? item
                                                                                                  : nullptr;
    };
    if (!shown()) game.scrollUntil(table, [&] { return shown() != nullptr; });
    game.tap(*shown()->find("bn_goto"));
    game.waitFor("PopShopListView", 2);
    game.advance(1);
  }
  PopShopListView& popup() const { return *game.find<PopShopListView>(); }

  // The card soul screen, from the city's soul furnace, opens on its store tab: the soul store's page.
  void openSoulStoreTab() {
    support::tapBuilding(game, "sprite_lianhun0");
    game.waitFor("CardSoulShopView", 2);
    // The city's hint runs on over the next screen until it has scrolled by.
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  }

  // The cell's row, scrolled into view; `cellIndex` counts from 1.
  CardSoulShopListItem& rowOf(StoreShelf& shelf, int cellIndex) {
    engine::TableView& table = *shelf.table();
    const int row = (cellIndex - 1) / 3;
    const auto shown = [&]() -> CardSoulShopListItem* {
      const engine::TableCell* cell = table.cellAt(row);
      auto* item = cell ? cell->content<CardSoulShopListItem>() : nullptr;
      if (!item) return nullptr;
      const engine::Rect list = table.worldBounds();
      const engine::Rect bounds = item->worldBounds();
      return bounds.center().y > list.y + 60 && bounds.center().y < list.y + list.height - 60 ? item
                                                                                              : nullptr;
    };
    if (!shown()) game.scrollUntil(table, [&] { return shown() != nullptr; });
    return *shown();
  }
  void tapCell(StoreShelf& shelf, int cellIndex) {
    game.tap(*rowOf(shelf, cellIndex).find("bn_chip" + std::to_string((cellIndex - 1) % 3 + 1)));
    game.advance(0.6);
  }
  const ShopItem& cell(StoreShelf& shelf, int cellIndex) const { return *shelf.cells().at(cellIndex - 1); }
  bool showsSoldOut(StoreShelf& shelf, int cellIndex) {
    return rowOf(shelf, cellIndex)
        .find("sprite_soldOut" + std::to_string((cellIndex - 1) % 3 + 1))
        ->isVisible();
  }
  void buyInDialog() {
    game.tap(*game.node("CardSoulShopPopup").find("bn_buy"));
    game.advance(1.5);
  }

  void picture(const std::string& name) {
    game.advance(0.8);
    game.picture("soul/store_" + name);
  }
  const proto::SyncCommon& server() { return game.serverPlayer().common(); }
};

// The suites carry the card soul screen's name, whose store tab shows the soul store.
using CardSoulJourney = StoreJourney;

}  // namespace client
