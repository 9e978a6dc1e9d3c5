/*
 * Picks the layer that a step's frame type asks for, and gives these layers one shared way to be
 * taken down and to report the step as done.
 */
#include "client/view/guide/GuideStepLayer.h"

#include "client/model/guide/GuideStep.h"
#include "client/view/component/bars/GameBottomBar.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/guide/GuideLayer.h"
#include "client/view/guide/GuidePicture.h"
#include "client/view/guide/GuidePopup.h"
#include "engine/core/NotificationCenter.h"

namespace client {
using namespace engine;

void GuideStepLayer::dismiss() {
  // The lock sits on the running scene's bottom block and not on this layer, so leaving the scene
  // would not release it.
  runningScene().getBottomBlock().setIsScrollLock(false);
  removeFromParent();
}

// In the other order, the saving would take away the next step's fresh mask if that step is weak.
void GuideStepLayer::reportDismissal() {
  notifications().post(GuideConfig::SendGuideId2Server);
  notifications().post(GuideConfig::GuideLayerRemoved);
}

std::shared_ptr<GuideStepLayer> createGuideLayer(const GuideStep& step, Rect hole) {
  switch (step.getFrameType()) {
    case GuideConfig::FrameType::Mask: return make<GuideLayer>(step, hole);
    case GuideConfig::FrameType::Popup: return make<GuidePopup>(step);
    case GuideConfig::FrameType::Picture: return make<GuidePicture>(step);
  }
  // Reached only by a value that none of the three cases returns for.
  throw std::runtime_error("unexpected frame type: " + std::to_string(static_cast<int>(step.getFrameType())));
}

}  // namespace client
