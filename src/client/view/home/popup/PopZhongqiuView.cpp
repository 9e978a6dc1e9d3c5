/*
 * Shows an advertisement from a layout whose entry button closes the popup and then opens the
 * event's own view.
 */
#include "client/view/home/popup/PopZhongqiuView.h"

#include "client/model/hub/Navigation.h"
#include "client/view/home/popup/PicturePopup.h"
#include "engine/layout/Layout.h"

namespace client {

PopZhongqiuView::PopZhongqiuView() : ModalPopup("PopZhongqiuView", PicturePopup::kPriority) {
  engine::LayoutBinding binding(*this);
  binding.on("closeCallback", this, &ModalPopup::close)
      .on("entryCallback", this, &PopZhongqiuView::entryCallback);
  loadLayout(binding);
}

void PopZhongqiuView::entryCallback() {
  close();
  entryActView(ActMenu::ZHONG_QIU);
}

}  // namespace client
