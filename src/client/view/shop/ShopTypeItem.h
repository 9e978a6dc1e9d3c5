#pragma once

#include "base/Weak.h"
#include "client/model/shop/ShopCurViewType.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class ShopBaseView;
struct OtherShopEntry;

// One row of the other-shops tab: a store that opens over the shop, and whether the player may enter it.
class ShopTypeItem : public engine::Node {
public:
  static constexpr engine::Size kSize{640, 154};

  ShopTypeItem();

  void setIdx(int row) { _id = row; }
  void setData(const OtherShopEntry& entry);
  void setDelegate(base::Weak<ShopBaseView> view) { _delegate = std::move(view); }
  void setPriority(int priority);
  int getPriority() const { return _priority; }
  void updateInfos();

private:
  void gotoOtherShop();

  ShopCurViewType _shopType = ShopCurViewType::JingJiChang;
  bool _canEntry = false;
  int _id = 0;
  int _priority = -100;
  base::Weak<ShopBaseView> _delegate;
  engine::Sprite* _icon = nullptr;
  engine::Label* _info = nullptr;
  engine::Button* _goto = nullptr;
};

}  // namespace client
