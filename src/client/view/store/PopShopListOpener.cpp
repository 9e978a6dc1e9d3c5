#include "client/view/store/PopShopListOpener.h"

#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/store/PopShopListView.h"

namespace client {

// It lies among the overlays, so it closes by itself when the screen beneath it goes.
void PopShopListOpener::open(ShopCurViewType store, int priority, bool showsBarsOnExit) {
  PopShopListView& popup = ModalPopup::open<PopShopListView>(store, priority);
  popup.setTopBottomVisibleWhenExit(showsBarsOnExit);
  if (engine::Node* screen = runningScene().getCurrentView())
    screen->exited.connect(&popup, [&popup] { popup.close(); });
}

}  // namespace client
