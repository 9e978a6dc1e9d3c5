/*
 * Builds the popup in its constructor: the bindings go in first, `init` then loads the layout and
 * so sets `_title`, and a strip of the rewards goes into the content node before the popup grows
 * in.
 */
#include "client/view/component/popup/RewardPopup.h"

#include "client/view/component/controls/RewardStrip.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"

namespace client {
using namespace engine;

std::shared_ptr<RewardPopup> PopupView::createRewardPopup(const GainedItems& rewards) {
  return make<RewardPopup>(rewards);
}

RewardPopup::RewardPopup(const GainedItems& rewards) : PopupView("RewardPopup", PopupType::REWORD_SOMETHING) {
  engine::LayoutBinding binding(*this);
  binding.outlet("popup2RewardTitle", _title).on("OkCallback", this, &PopupView::close);
  const Layout& layout = init(binding, "pop_bg2", "confirmMenu");
  RewardStrip::showIn(layout.get("node_content"), rewards, touchPriority(), &layout.get("sprite2_arrow"));
  growIn();
}

}  // namespace client
