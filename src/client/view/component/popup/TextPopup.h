#pragma once

#include "client/view/component/popup/PopupView.h"

namespace client {

// A text with a confirm button and a second one. Its panel grows with the text.
class TextPopup : public PopupView {
public:
  explicit TextPopup(TextOptions options);

  void keepOneButton();
  void showTask(const std::string& taskName, int64_t cost);

private:
  void fitText(const std::string& text);
  void OkCallback();
  void rightCallback();

  Action _confirmCallback;
  Action _rightCallBack;
  engine::Layout* _layout;
  engine::Button* _leftMenuItem = nullptr;
  engine::Button* _rightMenuItem = nullptr;
};

}  // namespace client
