/*
 * Shows one row of store cells and turns a tap into a request to the shelf. The row's index and
 * cells are set from outside, and `updateInfos` must follow for them to be drawn. A tap passes
 * only if the cell exists, is unbought and the shelf accepts touches; the shelf then gets the
 * cell's number in the whole store.
 */
#include "client/view/store/CardSoulShopListItem.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/model/item/Reward.h"
#include "client/model/shop/ShopItem.h"
#include "client/model/store/StoreRules.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/store/StoreShelf.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;

CardSoulShopListItem::CardSoulShopListItem() : Node(kSize) {
  LayoutBinding binding(*this, "CardSoulShopListItemCCB");
  binding.outlets("node_chip{i}", _chip)
      .outlets("node_head{i}", _head)
      .outlets("sprite_soldOut{i}", _soldOut)
      .outlets("sprite_currency{i}", _currency)
      .outlets("label_name{i}", _name)
      .outlets("label_cost{i}", _cost)
      .outlets("bn_chip{i}", _button);
  for (int place = 0; place < kCells; ++place) {
    // Layout names count from 1 and `place` from 0. The lambda copies `place`, since the loop
    // variable is gone by the time of a tap.
    binding.on("iconTouchCallback" + std::to_string(place + 1), this,
               [this, place] { iconTouchCallback(place); });
  }
  addChild(Layouts::Instance().load("CardSoulShopListItem.ccbi", binding.requireEveryOutlet()));
}

void CardSoulShopListItem::setPriority(int priority) {
  for (Button* button : _button) button->setTouchPriority(priority);
}

void CardSoulShopListItem::updateInfos() {
  for (int place = 0; place < kCells; ++place) showCell(place);
}

void CardSoulShopListItem::showCell(int place) {
  // The last row may have fewer than three cells, and a cell may be null; either way the place is
  // hidden and keeps its old content unseen.
  const bool hasCell = place < std::ssize(_cells) && _cells[place];
  _chip[place]->setVisible(hasCell);
  if (!hasCell) return;
  const ShopItem& cell = *_cells[place];
  const Reward goods{store_rules::goodsKind(cell.getConfigId()), cell.getConfigId(), cell.getItemCount()};
  _head[place]->removeAllChildren();
  _head[place]->addChild(getItemSprite(goods));
  _name[place]->setText(cell.getName());
  _cost[place]->setText(std::to_string(cell.getDiscountPrice()));
  _soldOut[place]->setVisible(cell.getBuyTimes() > 0);
  _currency[place]->setFrame(
      FrameCache::Instance().frame(store_rules::currencyFrame(cell.getCurrencyType())));
}

// One purchase a day marks a cell sold out, whatever its limit.
void CardSoulShopListItem::iconTouchCallback(int place) {
  if (place >= std::ssize(_cells) || !_cells[place] || _cells[place]->getBuyTimes() > 0) return;
  StoreShelf* shelf = _delegate.get();
  if (!shelf || !shelf->getIsTouchEvent()) return;
  _playSnd(SFX_CLICK);
  // Lowered before the dialog is asked for, so a second tap finds the shelf closed to touches.
  shelf->setIsTouchEvent(false);
  // Store numbers run from 1 across rows: row 2, place 1 gives 2 * 3 + 1 + 1 = 8.
  shelf->showPopupToBuy(_idx * kCells + place + 1);
}

}  // namespace client
