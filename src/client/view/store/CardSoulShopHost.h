#pragma once

#include "engine/scene/Geometry.h"

namespace client {

// What a screen that hosts a refreshing store page offers it: the card soul screen and the VIP store.
// The object behind it is an Owner, so that the page holds it weakly.
class CardSoulShopHost {
public:
  // The free area of the host's frame, which the page fills.
  virtual engine::Size getListViewSize() const = 0;
  // The recharge tab of the shop.
  virtual void gotoPayView() = 0;
  // The item bag, to make room.
  virtual void goToItemView() = 0;

protected:
  ~CardSoulShopHost() = default;
};

}  // namespace client
