#pragma once

#include <memory>

#include "base/Weak.h"
#include "client/model/shop/ShopCurViewType.h"
#include "client/view/component/BaseView.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class CardSoulShopHost;
class StoreShelf;

// One refreshable store as a page of a framed screen: the soul store on the card soul screen, or the VIP
// store, which also counts down to its closing. Its host sizes it and takes the roads to recharge and the
// item bag.
class CardSoulShopView : public BaseView {
public:
  CardSoulShopView(ShopCurViewType store, base::Weak<CardSoulShopHost> host);
  ~CardSoulShopView() override;

  ShopCurViewType store() const { return _store; }
  StoreShelf& shelf() const { return *_shelf; }

protected:
  void onEnter() override;

private:
  void bindLayout();
  void placeAreas();
  void startCloseCountdown();
  void sourceCallback();

  ShopCurViewType _store;
  base::Weak<CardSoulShopHost> _host;
  std::unique_ptr<StoreShelf> _shelf;
  bool _hasOpened = false;
  int64_t _closeSeconds = 0;
  engine::Scheduler::Timer _closeCountdown;
  engine::Node *_list = nullptr, *_refreshBar = nullptr;
  engine::Sprite* _banner = nullptr;
  engine::Label *_preLeftTime = nullptr, *_leftTime = nullptr, *_preLeftCounts = nullptr,
                *_leftCounts = nullptr, *_preCloseTime = nullptr, *_closeTime = nullptr;
  engine::Button *_refresh = nullptr, *_source = nullptr;
};

}  // namespace client
