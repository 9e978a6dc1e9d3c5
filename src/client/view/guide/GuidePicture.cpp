/*
 * Dims the screen, centres the step's picture on it when there is one, and lets a single tap end
 * the step.
 */
#include "client/view/guide/GuidePicture.h"

#include "client/manager/ResManager.h"
#include "client/model/guide/GuideStep.h"
#include "engine/draw/ColorLayer.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -300;
constexpr Color kShade = colors::kBlack.withAlpha(125);

}  // namespace

GuidePicture::GuidePicture(const GuideStep& step) : GuideStepLayer("GuidePicture") {
  add<ColorLayer>(kShade);
  if (step.getPopIcon() > 0) _res(step.getPopIcon()).showIn(*this, screenCenter());
  listenToTouches(*this, {.priority = kPriority,
                          .swallows = true,
                          .began = [this](const Touch&) { return isTouchEnabled(); },
                          .ended =
                              [](const Touch&) {
                                // Removal comes before the report, because the report runs the
                                // guide again and may put up the next layer. The lambda captures
                                // nothing, so it does not touch this layer after its removal.
                                Guide::Instance().removeGuideLayer();
                                reportDismissal();
                              }});
}

}  // namespace client
