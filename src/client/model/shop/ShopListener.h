#pragma once

namespace client {

// A screen that shows a store's goods.
class ShopListener {
public:
  // The goods, or what the player has bought of them, have changed.
  virtual void updateView() = 0;

protected:
  ~ShopListener() = default;
};

}  // namespace client
