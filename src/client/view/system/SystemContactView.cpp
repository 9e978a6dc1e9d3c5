/*
 * Opens a popup whose layout holds two contact blocks and makes one of them visible. The "uc"
 * login channel or the Japanese language is each enough to choose the partners' block; otherwise
 * the own one is shown.
 */
#include "client/view/system/SystemContactView.h"

#include "client/framework/Localization.h"
#include "engine/layout/Layout.h"
#include "shell/device/ChannelManager.h"

namespace client {

SystemContactView::SystemContactView() : ModalPopup("SystemContactView") {
  engine::LayoutBinding binding(*this);
  binding.on("closeHandler", this, &ModalPopup::close);
  engine::Layout& layout = loadLayout(binding, "board");
  const bool isPartners = shell::ChannelManager::getCurrentLoginChannel() == "uc" ||
                          Localization::getLanguageType() == LanguageType::JPN;
  layout.get(isPartners ? "partnerContact" : "ownContact").setVisible(true);
  growIn();
}

}  // namespace client
