/*
 * Builds one board for plain questions, questions with button faces of their own and task
 * questions. The constructor loads the layout, fits the board to the text and sets the buttons;
 * `keepOneButton` and `showTask` change the finished popup, so the factories call them after
 * `make`. The two button callbacks run the stored action first and then take the popup away.
 */
#include "client/view/component/popup/TextPopup.h"

#include <algorithm>

#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

// A lone button reports the loss of the connection, so it answers above most of what may cover the screen.
constexpr int kOneButtonPriority = -1998;
// A text that would bring the panel closer than this to the screen's edges shrinks instead.
constexpr float kScreenMargin = 70;

// "go.png" becomes "#go.png", and a name that has the sign is kept.
SpriteFrame frameNamed(const std::string& name) { return name.starts_with('#') ? name : '#' + name; }

void replaceFaces(Button& button, const std::string& normal, const std::string& pressed) {
  if (normal.empty() || pressed.empty()) return;
  button.setText({});
  button.setSliced(false);
  button.setPictures(frameNamed(normal), frameNamed(pressed));
  // Read after the pictures are set, since the button takes the size of its new normal face.
  button.setSize(button.picture(Button::Face::Normal).size());
}

}  // namespace

std::shared_ptr<PopupView> PopupView::createTextPopup(const std::string& text, Action onConfirm,
                                                      bool hasOneButton) {
  auto popup = make<TextPopup>(TextOptions{.text = text, .leftCallBack = std::move(onConfirm)});
  if (hasOneButton) popup->keepOneButton();
  return popup;
}

std::shared_ptr<PopupView> PopupView::createTextPopupWithPath(TextOptions options) {
  return make<TextPopup>(std::move(options));
}

std::shared_ptr<PopupView> PopupView::createTaskPopup(const std::string& taskName, int64_t cost,
                                                      Action onConfirm) {
  auto popup = make<TextPopup>(TextOptions{.leftCallBack = std::move(onConfirm)});
  popup->showTask(taskName, cost);
  return popup;
}

TextPopup::TextPopup(TextOptions options)
    : PopupView("TextPopup", PopupType::TEXT_STRING),
      _confirmCallback(std::move(options.leftCallBack)),
      _rightCallBack(std::move(options.rightCallBack)) {
  engine::LayoutBinding binding(*this);
  binding.outlet("leftMenuItem", _leftMenuItem)
      .outlet("rightMenuItem", _rightMenuItem)
      .on("OkCallback", this, &TextPopup::OkCallback)
      .on("rightCallback", this, &TextPopup::rightCallback);
  _layout = &init(binding, "pop_bg3", "leftMenuItem");

  fitText(options.text);
  replaceFaces(*_leftMenuItem, options.leftNorBtn, options.leftSelBtn);
  replaceFaces(*_rightMenuItem, options.rightNorBtn, options.rightSelBtn);
  _layout->get("menu33").setVisible(options.btnCloseVisible);
  growIn();
}

void TextPopup::keepOneButton() {
  _rightMenuItem->setVisible(false);
  // Halfway between the two: 100 and 300 give 200. The hidden button keeps its position, so it can
  // still be read.
  _leftMenuItem->setPositionX((_leftMenuItem->position().x + _rightMenuItem->position().x) / 2);
  _leftMenuItem->setTouchPriority(kOneButtonPriority);
}

void TextPopup::showTask(const std::string& taskName, int64_t cost) {
  _layout->get("pop3_node").setVisible(true);
  _layout->get<Label>("lable3_taskName").setText(taskName);
  _layout->get<Label>("label3_costMoney").setText(std::to_string(cost));
}

void TextPopup::fitText(const std::string& text) {
  Label& label = _layout->get<Label>("lable_pop3_content");
  Node& board = _layout->get("pop_bg3");
  const Size box = label.size();
  const float needed = Label::measure(text, label.fontSize(), box.width).height;
  const float room = size().height - 2 * kScreenMargin - board.size().height;
  // How far the label and the board both grow. With a box of 200, a text of 260 adds 60, one of
  // 150 adds nothing, and one of 900 with a room of 400 adds 400. `std::clamp` needs `room` to be
  // zero or more, so the loaded board must leave both margins free.
  const float extra = std::clamp(needed - box.height, 0.f, room);

  label.setBox({box.width, box.height + extra});
  if (extra > 0) label.setAlignment(Align::Left);
  label.setText(text);
  board.setSize({board.size().width, board.size().height + extra});
  _layout->get("head").setPositionY(board.size().height);
}

void TextPopup::OkCallback() {
  // Read before the action runs, so that nothing it does alters the way out. With a second action,
  // confirming skips `close`, and so the guide's step and `onClosed`.
  const bool hasSecondAction = static_cast<bool>(_rightCallBack);
  _confirmCallback();
  hasSecondAction ? removeFromParent() : close();
}

void TextPopup::rightCallback() {
  _rightCallBack();
  close();
}

}  // namespace client
