#pragma once

#include <memory>

#include "client/model/shop/ShopCurViewType.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class StoreShelf;

// A store paid in a competitive currency (arena, guild, tower), or the soul store, over whatever screen
// opened it. The bars are hidden while it is open; the opener says whether they come back when it closes.
// It closes when the player leaves for the bag or recharge, and when the screen beneath it goes.
class PopShopListView : public ModalPopup {
public:
  static constexpr int kDefaultPriority = -200;
  static constexpr float kGrowFrom = kFullSize;
  static constexpr bool kClosesOnTapBeside = false;

  explicit PopShopListView(ShopCurViewType store, int priority = kDefaultPriority);
  ~PopShopListView() override;

  void setTopBottomVisibleWhenExit(bool visible) { _barVisible = visible; }
  bool getTopBottomVisibleWhenExit() const { return _barVisible; }
  ShopCurViewType store() const { return _store; }
  StoreShelf& shelf() const { return *_shelf; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void bindLayout();
  void showOwnedCurrency();
  // Closes first, so that nothing of the store stays over the new screen.
  void leaveFor(void (*go)());

  ShopCurViewType _store;
  int _priority;
  bool _barVisible = true;
  bool _hasOpened = false;
  std::unique_ptr<StoreShelf> _shelf;
  engine::Node *_list = nullptr, *_title = nullptr, *_refreshBar = nullptr;
  engine::Button *_close = nullptr, *_refresh = nullptr;
  engine::Label *_preLeft = nullptr, *_currencyCount = nullptr, *_preRefreshTime = nullptr,
                *_refreshTime = nullptr, *_preRefreshCounts = nullptr, *_refreshCounts = nullptr;
  engine::Sprite* _currency = nullptr;
};

}  // namespace client
