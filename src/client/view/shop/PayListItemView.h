#pragma once

#include <memory>

#include "base/Callback.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace client {

struct Commodity;

// One real-money goods of the recharge tab: a gold pack or a VIP card, its price, its bonus, and the button
// that hands it to the platform's store.
class PayListItemView : public engine::Node {
public:
  static constexpr engine::Size kSize{640, 154};

  explicit PayListItemView(int index);

  void setPayListItemData(std::shared_ptr<Commodity> goods);
  // Hears the row's number when its button is tapped.
  void setTouchedCallback(base::Callback<void(int row)> touched) { _touched = std::move(touched); }
  // The list whose area a purchase tap must begin in.
  void setContainer(engine::Node& list) { _listContainer = &list; }
  // Whether the touch under way began inside the list. Rows scrolled under the bars answer no tap.
  static bool isValidTouch() { return _isValidTouch; }

private:
  void showVipTime();
  void onClickPurchase();

  static inline bool _isValidTouch = true;
  int _index;
  base::Callback<void(int)> _touched;
  std::shared_ptr<Commodity> _itemdata;
  engine::Node* _listContainer = nullptr;
  engine::Sprite *_picture = nullptr, *_moneyTypeIcon = nullptr, *_goldGround = nullptr;
  engine::Label *_name = nullptr, *_moneyType = nullptr, *_moneyCost = nullptr, *_desc = nullptr,
                *_vipTips = nullptr, *_tips = nullptr, *_vipCaption = nullptr;
};

}  // namespace client
