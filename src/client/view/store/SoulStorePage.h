#pragma once

#include "client/view/soul/CardSoulPage.h"
#include "client/view/store/CardSoulShopHost.h"

namespace client {

// The soul store as the store tab of the card soul screen: the refreshing store page on the tab's canvas,
// with the shop's recharge tab and the item bag as its roads.
class SoulStorePage : public CardSoulPage, public CardSoulShopHost {
public:
  explicit SoulStorePage(engine::Size canvas);

  engine::Size getListViewSize() const override { return _canvas; }
  void gotoPayView() override;
  void goToItemView() override;

private:
  engine::Size _canvas;
};

}  // namespace client
