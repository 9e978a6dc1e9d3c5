/*
 * Fills a buy dialog from one shop cell and hands the chosen count to the shelf. The constructor
 * binds and loads the layout, then `setData` draws the cell and, for tower points, builds the
 * quantity panel. The buttons and the input box both change `_count`, and `showCount` writes it
 * back to the box and the total, so the two cannot drift apart. The shelf is held weakly and may
 * be gone by the time the player buys.
 */
#include "client/view/store/CardSoulShopPopup.h"

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/helper/UIHelper.h"
#include "client/manager/SoundManager.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Reward.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/shop/ShopItem.h"
#include "client/model/store/StoreRules.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/store/StoreShelf.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"

namespace client {
using namespace engine;
namespace {

constexpr float kInputFontSize = 22;
// Six digits let the player type at most 999999, before `_count` applies its own limit.
constexpr size_t kInputDigits = 6;
// Dark brown, to read on the light inset of the quantity panel.
constexpr Color kInputColor{0x45, 0x14, 0x01};

}  // namespace

CardSoulShopPopup::CardSoulShopPopup(base::Weak<StoreShelf> delegate, int cellIndex,
                                     std::shared_ptr<ShopItem> cell)
    : ModalPopup("CardSoulShopPopup", kPriority),
      _delegate(std::move(delegate)),
      _cellIndex(cellIndex),
      _cell(std::move(cell)) {
  LayoutBinding binding(*this);
  binding.outlet("node_chip", _chip)
      .outlet("label_name", _name)
      .outlet("label_count", _owned)
      .outlet("label_desc", _desc)
      .outlet("label_buyCount", _batch)
      .outlet("label_cost", _cost)
      .outlet("sprite_currency", _currency)
      .outlet("menu_detail", _detail)
      .outlet("node_costInfo", _costInfo)
      .outlet("node_input", _quantity)
      .outlet("sprite9_input", _inputBackground)
      .outlet("sprite_currency2", _totalCurrency)
      .outlet("label_cost2", _total)
      .on("buyCallback", this, &CardSoulShopPopup::buyCallback)
      .on("closeCallback", this, &ModalPopup::close)
      .on("detailCallback", this, &CardSoulShopPopup::detailCallback)
      .on("decreseCallback", [this] { _count.minus(), showCount(); })
      .on("increseCallback", [this] { _count.plus(), showCount(); })
      .on("maxCallback", [this] { _count.toMaximum(), showCount(); });
  // The layout has to be loaded before `setData`, which writes straight through the outlets.
  loadLayout(binding, "sprite_popBg");
  setData();
}

void CardSoulShopPopup::setData() {
  const ShopItem& cell = *_cell;
  const int kind = store_rules::goodsKind(cell.getConfigId());
  _chip->removeAllChildren();
  _chip->addChild(getItemSprite(Reward{kind, cell.getConfigId(), 1}));
  _name->setText(cell.getName());
  _desc->setText(cell.getDesc());
  showOwned();
  _batch->setText(std::to_string(cell.getItemCount()));
  _cost->setText(std::to_string(cell.getDiscountPrice()));
  // The item table is searched only for goods of the item kind. Other kinds, and ids without an
  // entry, leave `item` null, which hides the detail button.
  const auto* item = kind == kRewardItem ? AllConfig::item().find(cell.getConfigId()) : nullptr;
  _detail->setVisible(item && item->item_type() == iType_CardChip);
  const SpriteFrame currency =
      FrameCache::Instance().frame(store_rules::currencyFrame(cell.getCurrencyType()));
  _currency->setFrame(currency);
  _totalCurrency->setFrame(currency);

  // Tower points swap the plain price for the quantity panel. For other currencies the panel is
  // hidden, `_input` stays null and `_count` keeps its starting value.
  const bool choosesCount = cell.getCurrencyType() == CurrencyType::Bable;
  _costInfo->setVisible(!choosesCount);
  _quantity->setVisible(choosesCount);
  if (choosesCount) makeQuantityPanel();
}

void CardSoulShopPopup::showOwned() {
  const int configId = _cell->getConfigId();
  int owned = 0;
  // Equipment, cards and other goods are counted by separate calls, so the kind must be settled
  // first; whatever is neither of the first two counts as props.
  switch (store_rules::goodsKind(configId)) {
    case kRewardEquipment: owned = package().getEquipNumByConfigId(configId); break;
    case kRewardCard: owned = package().getCardNumByConfigId(configId); break;
    default: owned = package().getPropsNumByConfigId(configId); break;
  }
  _owned->setText(std::to_string(owned));
}

// A price of 0 from the server allows the most batches rather than a division by it.
void CardSoulShopPopup::makeQuantityPanel() {
  // The maximum comes from the player's points and the price, and is set before the first
  // `showCount` so that the panel opens with the limit in force.
  _count.setMaximum(store_rules::mostBatches(player().getBablePoint(), _cell->getDiscountPrice()));
  _input =
      UIHelper::convertBgToEditBox(
          _inputBackground,
          {.placeholder = "1", .fontSize = kInputFontSize, .color = kInputColor, .maxLength = kInputDigits})
          .get();
  _input->setNumeric(true);
  _input->setTouchPriority(kPriority - 1);
  // Typed text goes through `_count` first and the box is then rewritten from it, so the player
  // sees the count that will be bought, not the raw text.
  _input->returned.connect(this, [this](EditBox& box) {
    _count.type(box.text());
    showCount();
  });
  showCount();
}

void CardSoulShopPopup::showCount() {
  // The box exists only once the quantity panel is built, while this method also serves the count
  // buttons.
  if (_input) _input->setText(std::to_string(_count.count()));
  // Widened before multiplying: 999999 batches at a price of 3000 make 2999997000, more than a
  // 32-bit int holds.
  _total->setText(std::to_string(int64_t{_count.count()} * _cell->getDiscountPrice()));
}

// A count of 0 reaches the store, which sends nothing; the dialog closes all the same.
void CardSoulShopPopup::buyCallback() {
  _playSnd(SFX_CLICK);
  // If the store has gone in the meantime, the dialog just closes and nothing is bought.
  if (StoreShelf* shelf = _delegate.get()) shelf->buyItem(_cellIndex, _count.count());
  close();
}

void CardSoulShopPopup::detailCallback() {
  if (!_detail->isVisible()) return;
  // A result of 0 means no card to show, and nothing opens.
  if (const int card = store_rules::cardOfChip(_cell->getConfigId())) make<OrbitCard>(card)->show();
}

}  // namespace client
