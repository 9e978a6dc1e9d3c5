/*
 * Lets the player pick a quantity by buttons or by typing and hands it to the callback. The
 * popup's kind selects the wording and button pictures. Every later change of the number goes
 * through setNumber, which keeps the edit box, the count and the total in step; the limits are
 * applied by its callers, not by setNumber itself. The constructor needs the layout before dress
 * and makeInputBox, as both look up nodes in it.
 */
#include "client/view/component/popup/InputPopup.h"

#include <algorithm>
#include <cmath>

#include "client/common/NumberHelp.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"

namespace client {
using namespace engine;
namespace {

constexpr float kInputFontSize = 22;
constexpr Color kInputColor{69, 20, 1};
constexpr size_t kMaxDigits = 6;

// What tells the kinds apart. One without a caption shows no total.
struct Wording {
  const char* title;
  const char* verb;
  const char* totalCaption;
  const char* normalFace;
  const char* pressedFace;
};

// The kind must be one of the five listed here, since at() throws for another. A new input kind
// therefore needs its own row.
const Wording& wordingOf(PopupType kind) {
  static const std::map<PopupType, Wording> kWordings = {
      {PopupType::INPUT_NUMBER_BUY,
       {"#shop-image-goumaiwupin.png", "buy", "total_cost", "#goumai.png", "#goumai1.png"}},
      {PopupType::INPUT_NUMBER_SALE,
       {"#inventory-image-chushouwupin.png", "sale", "total_sale", "#chushou.png", "#chushou1.png"}},
      {PopupType::INPUT_NUMBER_USE,
       {"#inventory-image-shiyongwupin.png", "use", nullptr, "#shiyong.png", "#shiyong1.png"}},
      {PopupType::INPUT_NUMBER_MERGE,
       {"#inventory-image-hechengwupin.png", "combine", "combine_cost", "#hecheng.png", "#hecheng1.png"}},
      {PopupType::INPUT_NUMBER_EXCHANGE, {"", "exchange", nullptr, "#bn_queding0.png", "#bn_queding1.png"}},
  };
  return kWordings.at(kind);
}

}  // namespace

std::shared_ptr<InputPopup> PopupView::createInputPopup(PopupType kind, const std::string& itemName,
                                                        int64_t unitPrice, int maximum,
                                                        base::Callback<void(int)> onConfirm, PriceIcon icon) {
  return make<InputPopup>(kind, itemName, unitPrice, maximum, std::move(onConfirm), icon);
}

InputPopup::InputPopup(PopupType kind, const std::string& itemName, int64_t unitPrice, int maximum,
                       base::Callback<void(int)> onConfirm, PriceIcon icon)
    : PopupView("InputPopup", kind),
      _maxNum(maximum),
      _price(unitPrice),
      _confirmCallback(std::move(onConfirm)) {
  engine::LayoutBinding binding(*this);
  binding.on("decreseCallback", this, &InputPopup::decreseCallback)
      .on("increseCallback", this, &InputPopup::increseCallback)
      .on("maxCallback", this, &InputPopup::maxCallback)
      .on("inputCallback", this, &InputPopup::inputCallback);
  _layout = &init(binding, "pop_bg1", "menu_pop1");

  dress(itemName, icon);
  makeInputBox();
  showNumberAndTotal();
}

void InputPopup::dress(const std::string& itemName, PriceIcon icon) {
  const Wording& wording = wordingOf(popType());
  _layout->get<Sprite>("pop1_titleSprite").setFrame(wording.title);
  _layout->get<Button>("menu_pop1").setPictures(wording.normalFace, wording.pressedFace);

  const bool isJapanese = Localization::getLanguageType() == LanguageType::JPN;
  // The quotes around the item's name belong to its neighbours: the first label ends with the
  // opening one and the third begins with the closing one. Japanese goes without them.
  const std::string quote = isJapanese ? "" : "\"";
  _layout->get<Label>("label_sub_1").setText(_tr(wording.verb) + quote);
  _layout->get<Label>("label_sub_2").setText(itemName);
  _layout->get<Label>("label_sub_3").setText(quote + _tr("number"));
  if (isJapanese) _layout->get("label_sub_2").setZOrder(-1);  // The row follows the drawing order.

  // A kind with a null caption, such as use or exchange, hides the whole total; its amount is
  // still computed, but not seen.
  _layout->get("total").setVisible(wording.totalCaption != nullptr);
  if (wording.totalCaption) _layout->get<Label>("label_desc1").setText(_tr(wording.totalCaption));
  _layout->get("pop1_coin").setVisible(icon == PriceIcon::Coin);
  _layout->get("pop1_money").setVisible(icon == PriceIcon::Money);
}

void InputPopup::makeInputBox() {
  // The box starts with the number as its placeholder; real text arrives with the first setNumber.
  _inputBox =
      UIHelper::convertBgToEditBox(&_layout->get("sprite_input"), {.placeholder = std::to_string(_number),
                                                                   .fontSize = kInputFontSize,
                                                                   .color = kInputColor,
                                                                   .maxLength = kMaxDigits})
          .get();
  _inputBox->setNumeric(true);
  _inputBox->setTouchPriority(touchPriority());
  // Typed text takes effect when the box reports its return, not at each key.
  _inputBox->returned.connect(this, &InputPopup::takeTypedNumber);
}

void InputPopup::decreseCallback() {
  // At 1 the next step is _inputMinVal: with a minimum of 1 the number stays 1, with 0 it becomes
  // 0, where the button stops working.
  if (_number > 0) setNumber(_number > 1 ? _number - 1 : _inputMinVal);
}

// Never passes the maximum, so a maximum of 0 turns the initial 1 into 0.
void InputPopup::increseCallback() { setNumber(std::min(_number + 1, _maxNum)); }

void InputPopup::maxCallback() {
  // A maximum of 0 or less leaves the number as it is.
  if (_maxNum > 0) setNumber(_maxNum);
}

void InputPopup::takeTypedNumber() {
  // Rounds halves up: 2.5 becomes 3, while 0.4 becomes 0 and so ends as _inputMinVal.
  const double typed = std::floor(NumberHelp::toNumber(_inputBox->text()) + 0.5);
  // The limits are compared as doubles before the cast, so only a value from 1 to _maxNum is
  // converted to int. A NaN fails both comparisons and gives _inputMinVal.
  setNumber(typed > _maxNum ? _maxNum : typed > 0 ? static_cast<int>(typed) : _inputMinVal);
}

void InputPopup::inputCallback() {
  // The caller receives the number while the popup is still open; closing comes after.
  _confirmCallback(_number);
  close();
}

void InputPopup::setNumber(int number) {
  _number = number;
  _inputBox->setText(std::to_string(number));
  showNumberAndTotal();
}

void InputPopup::showNumberAndTotal() {
  _layout->get<Label>("label_pop1_buy_num").setText(std::to_string(_number));
  // The price is 64 bits wide, so the product is too: 999999 at 5000 each gives 4999995000, more
  // than a 32-bit int holds.
  _layout->get<Label>("label_desc2").setText(std::to_string(_number * _price));
}

}  // namespace client
