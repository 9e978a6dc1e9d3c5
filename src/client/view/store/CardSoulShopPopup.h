#pragma once

#include <memory>

#include "base/Weak.h"
#include "client/model/store/BatchCount.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Button;
class EditBox;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class ShopItem;
class StoreShelf;

// The dialog of one cell of a refreshable store: the goods, how many the player owns, and the price. A cell
// paid in tower points lets the player choose how many batches. Buy hands the cell and the count back to
// the store, which checks and sends; the dialog sends nothing.
class CardSoulShopPopup : public ModalPopup {
public:
  static constexpr int kPriority = -600;

  CardSoulShopPopup(base::Weak<StoreShelf> delegate, int cellIndex, std::shared_ptr<ShopItem> cell);

  int getDataIndex() const { return _cellIndex; }
  const BatchCount& count() const { return _count; }
  engine::EditBox* inputBox() const { return _input; }

private:
  void setData();
  void showOwned();
  void makeQuantityPanel();
  void showCount();
  void buyCallback();
  void detailCallback();

  base::Weak<StoreShelf> _delegate;
  int _cellIndex;
  std::shared_ptr<ShopItem> _cell;
  BatchCount _count;
  engine::EditBox* _input = nullptr;
  engine::Node *_chip = nullptr, *_costInfo = nullptr, *_quantity = nullptr, *_inputBackground = nullptr;
  engine::Label *_name = nullptr, *_owned = nullptr, *_desc = nullptr, *_batch = nullptr, *_cost = nullptr,
                *_total = nullptr;
  engine::Sprite *_currency = nullptr, *_totalCurrency = nullptr;
  engine::Button* _detail = nullptr;
};

}  // namespace client
