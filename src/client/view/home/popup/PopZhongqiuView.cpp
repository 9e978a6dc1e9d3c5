#include "client/view/home/popup/PopZhongqiuView.h"

#include "client/helper/ccbHelper.h"
#include "client/model/hub/Navigation.h"
#include "client/view/home/popup/PicturePopup.h"

namespace client {

PopZhongqiuView::PopZhongqiuView() : ModalPopup("PopZhongqiuView", PicturePopup::kPriority) {
  ccbRegisterPkg pkg(*this, "popZhongqiuViewCCB");
  pkg.addFunc("closeCallback", this, &ModalPopup::close)
      .addFunc("entryCallback", this, &PopZhongqiuView::entryCallback);
  loadPanel("PopZhongqiujieView.ccbi", pkg);
  growIn(kFifthSize);
}

void PopZhongqiuView::entryCallback() {
  close();
  entryActView(ActMenu::ZHONG_QIU);
}

}  // namespace client
