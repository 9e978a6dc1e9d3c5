#pragma once

#include <memory>

#include "base/Weak.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class ShopBaseView;
class ShopItem;

// One store cell of the shop: the goods, their price or discount, what is left of today's limit, and the
// buy button.
class ShopSaleListItem : public engine::Node {
public:
  static constexpr engine::Size kSize{640, 154};

  ShopSaleListItem();

  void setIdx(int row) { _idx = row; }
  void setData(std::shared_ptr<ShopItem> cell) { _shopItem = std::move(cell); }
  const std::shared_ptr<ShopItem>& getData() const { return _shopItem; }
  void setDelegate(base::Weak<ShopBaseView> view) { _delegate = std::move(view); }
  void setPriority(int priority);
  int getPriority() const { return _priority; }
  void updateInfos();

private:
  void onClickPurchase();

  std::shared_ptr<ShopItem> _shopItem;
  int _idx = 0;
  int _priority = -100;
  base::Weak<ShopBaseView> _delegate;
  engine::Node *_icon = nullptr, *_discount = nullptr, *_realPrice = nullptr;
  engine::Sprite *_discountBadge = nullptr, *_currency1 = nullptr, *_currency2 = nullptr,
                 *_currency3 = nullptr;
  engine::Label *_name = nullptr, *_price = nullptr, *_priceDiscount = nullptr, *_realPriceLabel = nullptr,
                *_desc = nullptr, *_buyLimit = nullptr;
  engine::Button* _buy = nullptr;
};

}  // namespace client
