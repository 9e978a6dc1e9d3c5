#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Weak.h"
#include "client/model/shop/ShopCurViewType.h"
#include "client/view/component/scene/Mask.h"
#include "engine/core/Scheduler.h"
#include "schema/Messages.h"

namespace engine {
class Button;
class Label;
class Node;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

class BaseView;
class CardSoulShopPopup;
class ShopItem;

// The stock of one refreshable store in rows of three cells, and what buying and refreshing it takes: the
// buy dialog, the bag and purse checks, free and paid refreshes behind a mask, and the countdown to the
// next scheduled refresh. The store page of the card soul and VIP screens and the store popup each show one
// in a layout of their own; it lives and dies with the view that made it.
class StoreShelf : public base::Owner {
public:
  struct Parts {
    engine::Node* list;
    engine::Label* refreshTime;
    engine::Label* refreshCounts;
    engine::Button* refresh;
  };
  struct Style {
    float rowHeight;
    float rowScale = 1;
    int listPriority;
    int rowPriority;
  };
  struct Roads {
    std::function<void()> toRecharge;
    std::function<void()> toItemBag;
    std::function<void()> afterPurchase = {};
  };

  StoreShelf(BaseView& owner, ShopCurViewType store, Parts parts, Style style, Roads roads);
  ~StoreShelf();

  ShopCurViewType store() const { return _store; }
  const std::vector<std::shared_ptr<ShopItem>>& cells() const { return _cells; }
  engine::TableView* table() const { return _table.get(); }
  CardSoulShopPopup* dialog() const { return _dialog.get(); }

  // Armed by a tap on the list that did not scroll it, so that a drag that ends on a cell opens nothing.
  bool getIsTouchEvent() const { return _isTouchEvent; }
  void setIsTouchEvent(bool armed) { _isTouchEvent = armed; }
  // `cellIndex` counts from 1.
  void showPopupToBuy(int cellIndex);
  // Checks the bag and the purse before it sends; a count below 1 sends nothing.
  void buyItem(int cellIndex, int count);

  void buildList();
  void refreshCallback();
  // The free refreshes left, and whether the refresh button is live.
  void showRefreshCounts();
  void closeDialog();

private:
  void fillRow(engine::TableCell& cell, int row);
  void sendRefresh(bool useMoney);
  void payForRefresh(int64_t price);
  void onRefreshed(const proto::PlayerRefreshStoreResultS2C& reply);
  void onBought(const proto::PlayerBuyFormStoreResultS2C& reply);
  void updateListForRefresh();
  void addMaskLayer();
  void removeMaskLayer();
  void startRefreshCountdown();
  void releaseSpinner();

  BaseView& _owner;
  ShopCurViewType _store;
  Parts _parts;
  Style _style;
  Roads _roads;
  std::vector<std::shared_ptr<ShopItem>> _cells;
  base::Weak<engine::TableView> _table;
  base::Weak<CardSoulShopPopup> _dialog;
  std::optional<int> _boughtCell;
  bool _isTouchEvent = false;
  bool _refreshPending = false;
  int _spinnerHold = 0;
  int64_t _leftSeconds = 0;
  engine::Scheduler::Timer _countdown;
  engine::Scheduler::Timer _rebuildTimer;
  Mask::Handle _mask;
};

}  // namespace client
