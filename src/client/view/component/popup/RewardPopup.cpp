#include "client/view/component/popup/RewardPopup.h"

#include "client/helper/ccbHelper.h"
#include "client/view/component/controls/RewardStrip.h"
#include "engine/draw/Sprite.h"

namespace client {
using namespace engine;

std::shared_ptr<RewardPopup> PopupView::createRewardPopup(const GainedItems& rewards) {
  return make<RewardPopup>(rewards);
}

RewardPopup::RewardPopup(const GainedItems& rewards) : PopupView("RewardPopup", PopupType::REWORD_SOMETHING) {
  ccbRegisterPkg pkg(*this);
  pkg.addProperty("popup2RewardTitle", _title).addFunc("OkCallback", this, &PopupView::close);
  const Layout& layout = init("PopupReward.ccbi", pkg, "pop_bg2", "confirmMenu");
  RewardStrip::showIn(layout.get("node_content"), rewards, touchPriority(), &layout.get("sprite2_arrow"));
  growIn();
}

}  // namespace client
