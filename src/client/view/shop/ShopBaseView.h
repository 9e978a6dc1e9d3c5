#pragma once

#include <memory>
#include <vector>

#include "client/model/Routes.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "client/view/component/scene/Mask.h"
#include "engine/core/Scheduler.h"
#include "schema/Messages.h"

namespace engine {
class Button;
class Label;
class TableView;
}  // namespace engine

namespace client {

class ShopItem;
class ShopPayView;

// A row of the other-shops tab.
struct OtherShopEntry {
  ShopCurViewType shopType;
  bool canEntry;
};

// The shop: the market with its refreshes, the discount and collection stores, recharge, and the way to the
// other stores. Purchases go through the store model, which also tells the row to redraw.
class ShopBaseView : public ViewWithEave {
public:
  using Cells = std::vector<std::shared_ptr<ShopItem>>;

  explicit ShopBaseView(const route::Shop& route);

  bool tabControlOnClick(int index) override;
  // False when the tab may not be shown; the strip then keeps its selection.
  bool showView(ShopCurViewType tab);
  void highlightMenuItem(ShopCurViewType tab);
  ShopCurViewType getCurViewIndex() const { return _tab; }

  void buyItem(const std::shared_ptr<ShopItem>& cell, int row);
  bool checkBagSpace(int objectType);
  void gotoOtherShop(ShopCurViewType store);
  // Whether the touch under way began inside the list: rows answer only those.
  bool getIsValidTouch() const { return _validTouch; }
  // The list of the store or the other-shops tab; null on the recharge tab.
  engine::TableView* getTable() const { return _table.get(); }

protected:
  void onEnter() override;

private:
  void bindLayout();
  void initOutLineLabel();
  void resizeListView();
  void showSaleList(const Cells& cells);
  void showOtherShops();
  void fillRow(engine::TableCell& cell, int index);
  void removePayView();

  void updateView(const proto::PlayerBuyFormStoreResultS2C& reply);
  void updateStoreList();
  void refreshCallback();
  void payForRefresh(int64_t cost);
  void sendRefresh(bool useMoney);
  void refreshResult(const proto::PlayerRefreshStoreResultS2C& reply);
  void showRefreshTime();
  void showRefreshCounts();
  void updateRefreshCounts();
  void addMaskLayer();
  void removeMaskLayer();

  ShopCurViewType _tab;
  bool _isOtherShops = false;
  Cells _dataArray;
  std::vector<OtherShopEntry> _otherShops;
  std::optional<int> _listIdx;
  bool _validTouch = false;
  bool _refreshPending = false;  // Sent from here, and not yet answered.
  int64_t _leftSec = 0;
  engine::Scheduler::Timer _refreshTimer;
  engine::Scheduler::Timer _maskTimer;
  Mask::Handle _maskLayer;
  base::Weak<ShopPayView> _payView;
  base::Weak<engine::TableView> _table;
  engine::Node *_listContainer = nullptr, *_refreshStrip = nullptr;
  engine::Label *_preRefreshTime = nullptr, *_refreshTime = nullptr, *_preRefreshCounts = nullptr,
                *_refreshCounts = nullptr;
  engine::Button* _refreshButton = nullptr;
};

}  // namespace client
