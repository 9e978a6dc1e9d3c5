#include "client/view/component/popup/PopupBackKey.h"

#include "client/view/component/frames/ScreenBackKey.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

// The face that the layouts' close style gives a popup's close button.
constexpr char kCloseFace[] = "#btn_close.png";

// Children are kept in drawing order, so the last popup met is the one on top.
ModalPopup* topmostPopup(Node& node, ModalPopup* top) {
  if (!node.isVisible()) return top;
  if (auto* popup = dynamic_cast<ModalPopup*>(&node)) top = popup;
  for (const NodePtr& child : node.children()) top = topmostPopup(*child, top);
  return top;
}

Button* closeButtonIn(Node& node, const SpriteFrame& face) {
  auto* button = dynamic_cast<Button*>(&node);
  if (button && button->takesTouches() && button->picture(Button::Face::Normal) == face) return button;
  for (const NodePtr& child : node.children()) {
    if (Button* found = closeButtonIn(*child, face)) return found;
  }
  return nullptr;
}

}  // namespace

bool closeTopPopupByBackKey() {
  ModalPopup* top = topmostPopup(runningScene(), nullptr);
  if (!top) return false;
  if (isGuideStepShowing()) return true;
  if (Button* close = closeButtonIn(*top, SpriteFrame(kCloseFace))) {
    // As a tap that ended on it.
    close->released.emit(*close);
    close->tapped.emit(*close);
  }
  return true;
}

}  // namespace client
