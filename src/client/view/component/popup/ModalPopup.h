#pragma once

#include "client/view/component/BaseView.h"
#include "client/view/component/popup/PopupBackKey.h"
#include "client/view/component/scene/SceneZ.h"
#include "engine/layout/LayoutBinding.h"

namespace engine {
class Button;
class Layout;
class TouchListener;
}  // namespace engine

namespace client {

// The base of every popup: a panel over a dimmed screen, which takes all touches and closes on a tap beside
// the panel. The layout holds the panel alone, without a backdrop or priorities, and is named after the
// class. A popup is opened with `ModalPopup::open<GiftPopup>(arguments)`:
//
//   GiftPopup::GiftPopup() : ModalPopup("GiftPopup") {
//     engine::LayoutBinding binding(*this);
//     binding.outlet("labelCount", _count).on("closeHandler", this, &ModalPopup::close);
//     loadLayout(binding, "board");  // GiftPopup.ccbi
//   }
class ModalPopup : public BaseView, public ClosesByBackKey {
public:
  static constexpr int PRIORITY = -300;
  // Where `open` puts a popup of this class; a class may name another layer of the scene.
  static constexpr int kLayer = scene_z::kOverlays;
  // Its place among the screen's own children, or among the overlays, when it lies there.
  static constexpr int kOrder = 0;

  static constexpr float kHalfSize = 0.5f;
  static constexpr float kFifthSize = 0.2f;
  // For a popup that appears at once.
  static constexpr float kFullSize = 1;
  // The size its panel grows from as it opens; a class may name another.
  static constexpr float kGrowFrom = kHalfSize;

  // Whether a tap that begins and ends beside its board closes it, besides its own buttons; a class whose
  // rules let only its buttons end it says false.
  static constexpr bool kClosesOnTapBeside = true;
  // How dark its black backdrop is, from 0 to 255; a class may name another.
  static constexpr int kUsualDim = 170;
  static constexpr int kDim = kUsualDim;

  // The one way to open a popup. At `scene_z::kScreen` it lies on the current screen, beneath the bars,
  // and leaves with it; at `scene_z::kOverlays` it is one of the overlays, which a logout closes; at any
  // other layer it lies in the scene at that layer. It grows in from `Popup::kGrowFrom`, over a backdrop
  // of `Popup::kDim`, and a tap beside it closes it unless `Popup::kClosesOnTapBeside` says otherwise.
  template <class Popup, class... Args>
  static Popup& open(Args&&... args) {
    auto popup = engine::make<Popup>(std::forward<Args>(args)...);
    if constexpr (!Popup::kClosesOnTapBeside) popup->setTouchCloseEnable(false);
    if constexpr (Popup::kDim != kUsualDim) popup->setDim(Popup::kDim);
    attach(popup, Popup::kLayer, Popup::kOrder);
    popup->growIn(Popup::kGrowFrom);
    return *popup;
  }

  virtual void close();
  // By its close button, or else as a tap beside its board.
  bool closeByBackKey() override;

  // While off, only its buttons close it.
  void setTouchCloseEnable(bool enabled) { _touchCloseEnable = enabled; }
  int touchPriority() const;
  // For the popup and every widget that is in it by now.
  void setTouchPriority(int priority);
  // Springs the panel up to its full size; the backdrop keeps still.
  void growIn(float fromScale = kHalfSize);
  void setMaskColorAndOpacity(engine::Color color, int opacity);
  void setDim(int opacity);

protected:
  explicit ModalPopup(std::string name, int priority = PRIORITY);

  // Adds the layout named after the popup ("GiftPopup.ccbi") to `content()` and gives its widgets the
  // popup's priority. A tap is outside when it misses the node named `board`; without one, no tap is. An
  // outlet that the binding asks for and the layout lacks fails the load with the layout's file and line.
  engine::Layout& loadLayout(engine::LayoutBinding& binding, std::string_view board = {});
  // For a base class whose layout its popups share: it is named after that class ("DayGiftPopup.ccbi").
  engine::Layout& loadLayoutOf(std::string_view className, engine::LayoutBinding& binding,
                               std::string_view board = {});
  void setBoard(engine::Node& board) { _board = &board; }
  // Its close button, when that is not one of the layouts' close style (`close`, `popup-close`).
  void setCloseButton(engine::Button& button);
  // As large as the screen. It holds all that grows in.
  engine::Node& content() const { return *_content; }

  // What its widgets do not take goes on to the screen beneath.
  void letTouchesPass();
  // For a popup that ends as soon as a touch is beside its board, as the touch begins, moves or ends there:
  // also one that began on the board and was dragged off. Its widgets still take their touches first.
  void closeOnAnyTouchBeside();
  // For a popup that ends when a touch ends beside its board, wherever the touch began: on the dim, on the
  // board or on one of its widgets.
  void closeWhenATouchEndsBeside();
  // For a popup that ends when a touch that none of its widgets took ends beside its board: one that began on
  // the board or the dim, not on a button or a list.
  void closeWhenATouchItTookEndsBeside();
  // For a popup that ends as soon as a touch begins beside its board, wherever it then goes.
  void closeWhenATouchBeginsBeside();
  // The touch began and ended outside the board.
  virtual void onOutsideTap() { close(); }

private:
  static void attach(const std::shared_ptr<ModalPopup>& popup, int layer, int order);
  bool isOutside(engine::Vec2 point) const;
  engine::Button* closeButton();

  engine::Node* _mask = nullptr;
  engine::Node* _content = nullptr;
  engine::TouchListener& _listener;
  base::Weak<engine::Node> _board;
  base::Weak<engine::Button> _closeButton;
  bool _touchCloseEnable = true;
  bool _isOutViewPre = false;
  // Lying on the screen, it keeps the ticker's strip from running across it.
  std::shared_ptr<void> _tickerCover;
};

}  // namespace client
