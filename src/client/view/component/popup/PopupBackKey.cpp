#include "client/view/component/popup/PopupBackKey.h"

#include "client/view/component/frames/ScreenBackKey.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

// Children are kept in drawing order, so the last one met is the one on top.
ClosesByBackKey* topmostOpen(Node& node, ClosesByBackKey* top) {
  if (!node.isVisible()) return top;
  if (auto* open = dynamic_cast<ClosesByBackKey*>(&node)) top = open;
  for (const NodePtr& child : node.children()) top = topmostOpen(*child, top);
  return top;
}

}  // namespace

bool closeTopPopupByBackKey() {
  ClosesByBackKey* top = topmostOpen(runningScene(), nullptr);
  if (!top) return false;
  if (!isGuideStepShowing()) top->closeByBackKey();
  return true;
}

void pressForBackKey(Button& close) {
  close.released.emit(close);
  close.tapped.emit(close);
}

}  // namespace client
