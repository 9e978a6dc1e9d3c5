/*
 * Keeps the shown list in step with the shop model and turns taps into requests. Rows are filled
 * from _cells, which is taken from the model at each build; purchases and refreshes are sent
 * through Shop, and its signals lead back to onBought(), onRefreshed() and updateListForRefresh().
 * A refresh lays a mask and sets _refreshPending, and the delayed rebuild takes the mask off
 * again. The first buildList() is the view's to call; later ones follow the signals.
 */
#include "client/view/store/StoreShelf.h"

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/shop/Shop.h"
#include "client/model/shop/ShopItem.h"
#include "client/model/store/StoreRules.h"
#include "client/view/component/BaseView.h"
#include "client/view/store/CardSoulShopListItem.h"
#include "client/view/store/CardSoulShopPopup.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "protocol/shop.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr double kRebuildDelay = 0.5;
constexpr double kMaskSeconds = 5;
constexpr int kMaskPriority = -1000;

}  // namespace

StoreShelf::StoreShelf(BaseView& owner, ShopCurViewType store, Parts parts, Style style, Roads roads)
    : _owner(owner), _store(store), _parts(parts), _style(style), _roads(std::move(roads)) {
  Shop& shop = Shop::Instance();
  owner.listen(shop.stocked(), [this] { updateListForRefresh(); });
  owner.listen(shop.refreshed(), [this](const auto& reply) { onRefreshed(reply); });
  owner.listen(shop.bought(), [this](const auto& reply) { onBought(reply); });
  // The reset push has renewed the day's refreshes by the time the player model tells of it.
  owner.listen(player().refreshed(),
               [this] { _parts.refreshCounts->setText(store_rules::freeRefreshText(_store)); });
  // The dialog lies among the overlays, and must not outlive the store that it buys for.
  owner.exited.connect(this, [this] { closeDialog(); });
}

StoreShelf::~StoreShelf() {
  closeDialog();
  releaseSpinner();
}

void StoreShelf::buildList() {
  Shop::Instance().setTipsNewData(_store, false);
  // Taken before the table gets its source, because count and fill read _cells whenever the table
  // asks.
  _cells = Shop::Instance().getShopData(_store);
  _parts.list->removeAllChildren();
  auto* table = _parts.list->add<TableView>(_parts.list->size());
  table->setTouchPriority(_style.listPriority);
  table->cellTouched.connect(this, [this](TableCell&) { _isTouchEvent = true; });
  _table = table;
  table->setSource(this, {.count = [this] { return store_rules::rowCount(static_cast<int>(_cells.size())); },
                          .cellSize = {_parts.list->size().width, _style.rowHeight},
                          .fill = [this](TableCell& cell, int row) { fillRow(cell, row); }});
  showRefreshCounts();
  startRefreshCountdown();
}

void StoreShelf::fillRow(TableCell& cell, int row) {
  auto& item = cell.reuse<CardSoulShopListItem>();
  item.setScale(_style.rowScale);
  item.setPriority(_style.rowPriority);
  item.setIdx(row);
  // With three cells to a row and seven in stock, row 2 starts at 6 and takes min(3, 1) = 1 cell.
  // A row past the end is clamped to an empty span instead of running off the vector.
  const auto first =
      _cells.begin() + std::min<std::ptrdiff_t>(row * store_rules::kCellsPerRow, std::ssize(_cells));
  const auto last = first + std::min<std::ptrdiff_t>(store_rules::kCellsPerRow, _cells.end() - first);
  item.setChips({first, last});
  item.setDelegate(this);
  item.updateInfos();
}

void StoreShelf::showRefreshCounts() {
  _parts.refreshCounts->setText(store_rules::freeRefreshText(_store));
  _parts.refresh->setEnabled(Shop::Instance().hasRefreshLeft(_store));
}

void StoreShelf::startRefreshCountdown() {
  // Each rebuild comes through here, so the former timer stops before the seconds are read anew;
  // two at once would count twice as fast.
  _countdown.cancel();
  _leftSeconds = Shop::Instance().getLeftRefreshTime(_store);
  _parts.refreshTime->setText(store_rules::timeText(_leftSeconds));
  // With nothing left the text is set once and no timer starts; from 2 it shows 1, then 0, and
  // stops.
  if (_leftSeconds <= 0) return;
  _countdown = scheduler().every(1, {this, [this] {
                                       --_leftSeconds;
                                       _parts.refreshTime->setText(store_rules::timeText(_leftSeconds));
                                       if (_leftSeconds <= 0) _countdown.cancel();
                                     }});
}

// Buying

void StoreShelf::showPopupToBuy(int cellIndex) {
  // Cell 1 is _cells[0]; with six cells, 0 and 7 are turned away.
  if (cellIndex < 1 || cellIndex > std::ssize(_cells)) return;
  closeDialog();
  _dialog =
      &ModalPopup::open<CardSoulShopPopup>(base::Weak<StoreShelf>(this), cellIndex, _cells[cellIndex - 1]);
}

void StoreShelf::closeDialog() {
  if (CardSoulShopPopup* dialog = _dialog.get()) dialog->close();
  _dialog = nullptr;
}

void StoreShelf::buyItem(int cellIndex, int count) {
  _boughtCell = cellIndex;
  if (count < 1 || cellIndex < 1 || cellIndex > std::ssize(_cells)) return;
  const ShopItem& cell = *_cells[cellIndex - 1];
  // The soul store skips the bag check; the others ask for room for one item, whatever the count.
  if (_store != ShopCurViewType::Soul && !package().checkItemBagEnoughSpace(1)) {
    return prompts().ask({.text = _tr("bag is full,clean up?"),
                          .onConfirm = {this, [this] { _roads.toItemBag(); }},
                          .confirmNormalFrame = "button-nor-zhengli.png",
                          .confirmPressedFrame = "button-sel-zhengli.png"});
  }
  Shop& shop = Shop::Instance();
  // Widened to 64 bits before the multiplication, so the product is not worked out in int: 3 at
  // 400 asks for 1200.
  if (!shop.checkHasEnoughCurrency(cell.getCurrencyType(), int64_t{count} * cell.getDiscountPrice(), true))
    return;
  shop.reqBuyItem(cell, count);
}

// A reply may come after the list has changed under it: only a row that is still there is redrawn.
void StoreShelf::onBought(const proto::PlayerBuyFormStoreResultS2C& reply) {
  if (reply.error() != reply.NO_ERROR_CODE || !_boughtCell) return;
  TableView* table = _table.get();
  const int row = store_rules::rowOfCell(*_boughtCell);
  if (table && row < table->cellCount()) table->updateCell(row);
  // This road is optional, and calling an empty std::function throws.
  if (_roads.afterPurchase) _roads.afterPurchase();
}

// Refreshing

void StoreShelf::refreshCallback() {
  Shop& shop = Shop::Instance();
  // With 3 free refreshes, 2 used sends a free one; 3 used leads to the price question.
  if (shop.getTotalFreeRefreshCount(_store) > shop.getUsedFreeRefreshCount(_store)) return sendRefresh(false);
  const int64_t price = shop.getPayRefreshCost(_store);
  prompts().ask({.text = _tr("ask_pay%{coin}to_refresh", {{"coin", price}}),
                 .onConfirm = {this, [this, price] { payForRefresh(price); }}});
}

void StoreShelf::payForRefresh(int64_t price) {
  // Money is checked after the player agrees, against the price they were shown; exactly that
  // amount is enough.
  if (player().getMoney() >= price) return sendRefresh(true);
  prompts().ask(
      {.text = _tr("not_enough_money_to_refresh"), .onConfirm = {this, [this] { _roads.toRecharge(); }}});
}

void StoreShelf::sendRefresh(bool useMoney) {
  Shop::Instance().reqRefresh(_store, useMoney);
  _refreshPending = true;
  addMaskLayer();
}

void StoreShelf::onRefreshed(const proto::PlayerRefreshStoreResultS2C& reply) {
  // The signal may tell of a refresh that another view sent, so a reply counts only if this shelf
  // is waiting for one; reading the flag also clears it.
  if (!std::exchange(_refreshPending, false)) return;
  if (reply.error() != reply.NO_ERROR_CODE) {
    Shop::Instance().handleErrorCode(reply.Error_Name(reply.error()));
    return removeMaskLayer();
  }
  // On success the mask stays on: updateListForRefresh() runs after 0.5 s and rebuilds the list
  // after another 0.5 s.
  _rebuildTimer = scheduler().after(kRebuildDelay, {this, [this] { updateListForRefresh(); }});
}

// Whatever stores the catalogue carries, the list is built again from the model a moment later.
void StoreShelf::updateListForRefresh() {
  Shop::Instance().setTipsNewData(_store, false);
  // The old hold goes first; overwriting its number would leave nothing to release it with.
  releaseSpinner();
  _spinnerHold = prompts().holdSpinner();
  _rebuildTimer = scheduler().after(kRebuildDelay, {this, [this] {
                                                      buildList();
                                                      releaseSpinner();
                                                      removeMaskLayer();
                                                      // An open dialog was made for a cell of the old
                                                      // list, so it closes once the new one stands.
                                                      closeDialog();
                                                    }});
}

void StoreShelf::releaseSpinner() {
  // The prompts may be gone already when the destructor calls this, hence find(). The number is
  // swapped for 0 so that a hold is not handed back twice.
  if (Prompts* shown = Prompts::find()) shown->releaseSpinner(std::exchange(_spinnerHold, 0));
}

// Each mask laid is given 5 s: then whatever mask the page holds goes, also one laid again in between.
void StoreShelf::addMaskLayer() {
  removeMaskLayer();
  _mask = _owner.add<Mask>(MaskOptions{.opacity = 0, .priority = kMaskPriority});
  scheduler().after(kMaskSeconds, {this, [this] { removeMaskLayer(); }});
}

void StoreShelf::removeMaskLayer() {
  _mask.remove();
  _mask = {};
}

}  // namespace client
