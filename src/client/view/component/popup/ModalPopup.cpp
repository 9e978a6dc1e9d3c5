/*
 * Runs a popup's touches, closing, opening animation and layout loading. The constructor installs
 * a listener that claims every touch and loads the backdrop and content holder; a subclass then
 * loads its own layout into that holder, and attach puts the popup into the scene. A tap beside
 * the board, or the back key when no close button takes touches, ends in onOutsideTap. The closeOn
 * and closeWhen methods first switch the constructor's listener off and then install others with
 * different closing rules.
 */
#include "client/view/component/popup/ModalPopup.h"

#include "base/Log.h"

#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/guide/GuideLayer.h"
#include "client/view/notice/NoticeView.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"
#include "engine/widget/Button.h"
#include "engine/widget/Widget.h"

namespace client {
using namespace engine;
namespace {

constexpr double kGrowSeconds = 0.5;
constexpr double kGrowPeriod = 0.6;
// The face that the layouts' close style gives a popup's close button.
constexpr char kCloseFace[] = "#btn_close.png";

// The first button of the close style that takes a tap, outside the popups and dialogs that lie in this one.
Button* closeStyledButtonIn(Node& node, const SpriteFrame& face) {
  auto* button = dynamic_cast<Button*>(&node);
  if (button && button->takesTouches() && button->picture(Button::Face::Normal) == face) return button;
  for (const NodePtr& child : node.children()) {
    if (dynamic_cast<const ClosesByBackKey*>(child.get())) continue;
    if (Button* found = closeStyledButtonIn(*child, face)) return found;
  }
  return nullptr;
}

}  // namespace

ModalPopup::ModalPopup(std::string name, int priority)
    : BaseView(std::move(name)),
      _listener(listenToTouches(*this, {.priority = priority,
                                        .swallows = true,
                                        .began =
                                            [this](const Touch& touch) {
                                              // Where the touch began is kept for its end, so a
                                              // drag from the board out to the dim, or from the
                                              // dim onto the board, does not count as a tap beside
                                              // it.
                                              _isOutViewPre = isOutside(touch.location);
                                              return true;
                                            },
                                        .ended =
                                            [this](const Touch& touch) {
                                              if (_isOutViewPre && isOutside(touch.location)) onOutsideTap();
                                            }})) {
  engine::LayoutBinding binding(*this);
  binding.outlet("layer_mask", _mask).outlet("popupContent", _content);
  // Both outlets are required, so a layout lacking one fails here and the other methods can use
  // _mask and _content without a null check.
  addChild(engine::Layouts::Instance().load("ModalPopup.ccbi", binding.requireEveryOutlet()));
  // A step shown before the popup was made did not foresee it, unless a new step has come with the popup.
  entered.connect(this, [this, mask = base::Weak<GuideLayer>(GuideLayer::shown())] {
    base::log::info("Popup {} opens", this->name());
    // The reference is weak because the guide layer may be gone between making the popup and its
    // entering.
    if (mask && mask.get() == GuideLayer::shown()) mask->giveWayTo(*this);
    _tickerCover = coverTickerOver(*this);
  });
  exited.connect(this, [this] {
    base::log::info("Popup {} closes", this->name());
    _tickerCover.reset();
  });
}

void ModalPopup::close() { removeFromParent(); }

bool ModalPopup::closeByBackKey() {
  if (Button* button = closeButton()) {
    pressForBackKey(*button);
    return true;
  }
  // Without a board, or with touch closing off, the key is reported as not handled, just as a tap
  // beside would do nothing.
  if (!_touchCloseEnable || !_board) return false;
  onOutsideTap();
  return true;
}

void ModalPopup::setCloseButton(Button& button) { _closeButton = &button; }

Button* ModalPopup::closeButton() {
  // A button named by setCloseButton ends the search even when it takes no touches now; the
  // layouts are searched by face just when none was set or it is gone.
  if (_closeButton) return _closeButton->takesTouches() ? _closeButton.get() : nullptr;
  for (const NodePtr& child : children()) {
    if (Button* found = closeStyledButtonIn(*child, SpriteFrame(kCloseFace))) return found;
  }
  return nullptr;
}

int ModalPopup::touchPriority() const { return _listener.priority(); }

void ModalPopup::setTouchPriority(int priority) {
  // The closing methods below read the priority when they are called, so change it before calling
  // them.
  _listener.setPriority(priority);
  setTouchPriorityWithin(*this, priority);
}

void ModalPopup::growIn(float fromScale) {
  // An earlier growth still running would go on changing the scale alongside the new one.
  _content->stopAllActions();
  _content->setScale(fromScale);
  _content->run(easeElasticOut(scaleTo(kGrowSeconds, 1), kGrowPeriod));
}

void ModalPopup::setMaskColorAndOpacity(Color color, int opacity) {
  _mask->setColor(color);
  _mask->setOpacity(opacity);
}

void ModalPopup::setDim(int opacity) { setMaskColorAndOpacity(colors::kBlack, opacity); }

engine::Layout& ModalPopup::loadLayout(LayoutBinding& binding, std::string_view board) {
  return loadLayoutOf(name(), binding, board);
}

engine::Layout& ModalPopup::loadLayoutOf(std::string_view className, LayoutBinding& binding,
                                         std::string_view board) {
  Layout& layout = *_content->addChild(
      Layouts::Instance().load(std::string(className) + ".ccbi", binding.requireEveryOutlet()));
  // Widgets heard later than the popup's own swallowing listener would get no touches, so they
  // take its priority once they are loaded.
  setTouchPriorityWithin(layout, touchPriority());
  if (!board.empty()) setBoard(layout.get(board));
  return layout;
}

void ModalPopup::attach(const std::shared_ptr<ModalPopup>& popup, int layer, int order) {
  Node* screen = runningScene().getCurrentView();
  // With no current view, a popup meant for the screen falls through to the last branch and lies
  // in the scene at that layer; order is then unused.
  if (layer == scene_z::kScreen && screen) {
    screen->addChild(popup, order);
  } else if (layer == scene_z::kOverlays) {
    runningScene().addChildView(popup, order);
  } else {
    runningScene().addChild(popup, layer);
  }
}

void ModalPopup::letTouchesPass() { _listener.setEnabled(false); }

void ModalPopup::closeOnAnyTouchBeside() {
  letTouchesPass();
  const auto closeIfOutside = [this](const Touch& touch) {
    if (isOutside(touch.location)) close();
  };
  // One step later than the widgets: for a popup at -300 this listener stands at -299, so it hears
  // what they leave and still swallows it. It calls close directly, not onOutsideTap.
  listenToTouches(*this, {.priority = touchPriority() + 1,
                          .swallows = true,
                          .began =
                              [closeIfOutside](const Touch& touch) {
                                closeIfOutside(touch);
                                return true;
                              },
                          .moved = closeIfOutside,
                          .ended = closeIfOutside});
}

void ModalPopup::closeWhenATouchEndsBeside() {
  // Heard ahead of its widgets and kept from none of them, so that a touch that began on a button or a list
  // still ends the popup when it ends beside the board.
  listenToTouches(*this, {.priority = touchPriority() - 1, .ended = [this](const Touch& touch) {
                            if (isOutside(touch.location)) close();
                          }});
  // What its widgets do not take goes no further.
  letTouchesPass();
  swallowTouches(*this, touchPriority() + 1);
}

void ModalPopup::closeWhenATouchItTookEndsBeside() {
  letTouchesPass();
  listenToTouches(*this, {.priority = touchPriority() + 1,
                          .swallows = true,
                          .began = [](const Touch&) { return true; },
                          .ended =
                              [this](const Touch& touch) {
                                if (isOutside(touch.location)) close();
                              }});
}

void ModalPopup::closeWhenATouchBeginsBeside() {
  letTouchesPass();
  listenToTouches(*this,
                  {.priority = touchPriority() + 1, .swallows = true, .began = [this](const Touch& touch) {
                     if (isOutside(touch.location)) close();
                     // Still claimed after closing, so the touch that ends the popup does not also
                     // act on what lies beneath.
                     return true;
                   }});
}

bool ModalPopup::isOutside(Vec2 point) const {
  // A popup whose board was never set, or is gone, has no outside, so none of the touch rules can
  // close it.
  return _touchCloseEnable && _board && !_board->containsWorldPoint(point);
}

}  // namespace client
