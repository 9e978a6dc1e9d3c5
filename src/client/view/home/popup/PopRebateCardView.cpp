/*
 * Shows an advertisement from a layout, with a button that closes it and leads to the shop's
 * payment page.
 */
#include "client/view/home/popup/PopRebateCardView.h"

#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/view/home/popup/PicturePopup.h"
#include "client/view/home/popup/PromotionChannel.h"
#include "engine/layout/Layout.h"

namespace client {

PopRebateCardView::PopRebateCardView(bool closesOnOutsideTap)
    : ModalPopup("PopRebateCardView", PicturePopup::kPriority) {
  engine::LayoutBinding binding(*this);
  binding.on("closeCallback", this, &ModalPopup::close)
      .on("chargeCallback", this, &PopRebateCardView::chargeCallback);
  const engine::Layout& layout = loadLayout(binding, "sprite_bg");
  // The condition holds for a known channel even when the value is false, which shows sprite_tip2.
  // With no channel both tips stay as the layout has them.
  if (const std::optional<bool> isStore = isAppStoreBuild()) {
    layout.get("sprite_tip1").setVisible(*isStore);
    layout.get("sprite_tip2").setVisible(!*isStore);
  }
  if (!closesOnOutsideTap) letTouchesPass();
}

void PopRebateCardView::chargeCallback() {
  close();
  navigator().go(route::Shop{ShopCurViewType::PAY});
}

}  // namespace client
