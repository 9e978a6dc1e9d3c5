#pragma once

#include "client/view/component/BaseView.h"

namespace engine {
class Layout;
class TouchListener;
}  // namespace engine

namespace client {

class ccbRegisterPkg;

// The base of every popup: a panel over a dimmed screen, which takes all touches and closes on a tap beside
// the panel. The layout holds the panel alone, without a backdrop or priorities.
//
//   GiftPopup::GiftPopup() : ModalPopup("GiftPopup") {
//     ccbRegisterPkg pkg(*this);
//     pkg.addFunc("closeHandler", this, &ModalPopup::close);
//     loadPanel("GiftPopup.ccbi", pkg, "board");
//     growIn();
//   }
class ModalPopup : public BaseView {
public:
  static constexpr int PRIORITY = -300;
  static constexpr float kHalfSize = 0.5f;
  static constexpr float kFifthSize = 0.2f;

  virtual void close();

  // While off, only its buttons close it.
  void setTouchCloseEnable(bool enabled) { _touchCloseEnable = enabled; }
  int touchPriority() const;
  // For the popup and every widget that is in it by now.
  void setTouchPriority(int priority);
  // Springs the panel up to its full size; the backdrop keeps still.
  void growIn(float fromScale = kHalfSize);
  void setMaskColorAndOpacity(engine::Color color, int opacity);

protected:
  explicit ModalPopup(std::string name, int priority = PRIORITY);

  // Adds the layout to `content()` and gives its widgets the popup's priority. A tap is outside when it
  // misses the node named `board`; without one, no tap is.
  engine::Layout& loadPanel(const std::string& file, const ccbRegisterPkg& pkg, std::string_view board = {});
  void setBoard(engine::Node& board) { _board = &board; }
  // As large as the screen. It holds all that grows in.
  engine::Node& content() const { return *_content; }

  // What its widgets do not take goes on to the screen beneath.
  void letTouchesPass();
  // The touch began and ended outside the board.
  virtual void onOutsideTap() { close(); }

private:
  bool isOutside(engine::Vec2 point) const;

  engine::Node* _mask = nullptr;
  engine::Node* _content = nullptr;
  engine::TouchListener& _listener;
  base::Weak<engine::Node> _board;
  bool _touchCloseEnable = true;
  bool _isOutViewPre = false;
};

}  // namespace client
