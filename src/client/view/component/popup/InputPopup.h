#pragma once

#include "client/view/component/popup/PopupView.h"

namespace engine {
class EditBox;
}

namespace client {

// Chooses how many to buy, sell, use, combine or exchange.
class InputPopup : public PopupView {
public:
  // Its callers grow it from a fifth of its size, unlike the other stock popups.
  static constexpr float kGrowFrom = kFifthSize;

  InputPopup(PopupType kind, const std::string& itemName, int64_t unitPrice, int maximum,
             base::Callback<void(int number)> onConfirm, PriceIcon icon);

  // What a number of 0 or less becomes; 1 at first.
  void setInputMinVal(int minimum) { _inputMinVal = minimum; }

private:
  void dress(const std::string& itemName, PriceIcon icon);
  void makeInputBox();
  void decreseCallback();
  void increseCallback();
  void maxCallback();
  void takeTypedNumber();
  void inputCallback();
  void setNumber(int number);
  void showNumberAndTotal();

  int _number = 1;
  int _inputMinVal = 1;
  int _maxNum;
  int64_t _price;
  base::Callback<void(int)> _confirmCallback;
  engine::Layout* _layout;
  engine::EditBox* _inputBox = nullptr;
};

}  // namespace client
