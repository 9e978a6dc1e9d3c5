/*
 * Connects the stock popups to the new player's guide. `init` loads a popup's board and registers
 * its confirm button, `close` asks for the guide's next step before the popup goes, and a
 * dismissal leaves that step out.
 */
#include "client/view/component/popup/PopupView.h"

#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/guide/Guide.h"
#include "engine/layout/Layout.h"

namespace client {
using namespace engine;
namespace {

// What the guide calls the confirm button of the latest popup.
constexpr int kConfirmComponent = 111002;

}  // namespace

PopupView::PopupView(std::string name, PopupType type) : ModalPopup(std::move(name)), _popType(type) {}

Layout& PopupView::init(LayoutBinding& binding, std::string_view board, std::string_view confirm) {
  // These go in before the layout loads, as do a subclass's own bindings, since `loadLayout` takes
  // the finished binding.
  binding.on("closeCallback", this, &PopupView::close)
      .on("dismissCallback", this, &PopupView::onDismissCallkback);
  Layout& layout = loadLayout(binding, board);
  if (Guide* guide = Guide::find()) {
    guide->registComponent(kConfirmComponent, &layout.get(confirm), navigator().getCurrentControllerType());
  }
  return layout;
}

void PopupView::onEnter() {
  if (_enabledExecuteNewBird && navigator().isOn(ControllerType::BAG_CONTROLLER)) prompts().runGuideStep();
}

void PopupView::close() {
  if (_enabledExecuteNewBird) prompts().runGuideStep();
  onClosed();
  removeFromParent();
}

void PopupView::onDismissCallkback() {
  removeFromParent();
  onClosed();
}

}  // namespace client
