#include "client/view/system/SystemContactView.h"

#include "client/framework/Localization.h"
#include "client/helper/ccbHelper.h"
#include "shell/device/ChannelManager.h"

namespace client {

SystemContactView::SystemContactView() : ModalPopup("SystemContactView") {
  ccbRegisterPkg pkg(*this);
  pkg.addFunc("closeHandler", this, &ModalPopup::close);
  engine::Layout& layout = loadPanel("SystemContact.ccbi", pkg, "board");
  const bool isPartners = shell::ChannelManager::getCurrentLoginChannel() == "uc" ||
                          Localization::getLanguageType() == LanguageType::JPN;
  layout.get(isPartners ? "partnerContact" : "ownContact").setVisible(true);
  growIn();
}

}  // namespace client
