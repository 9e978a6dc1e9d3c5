/*
 * Draws the mask of a guide step and decides which touches get past it. setMaskRect() stores the
 * hole and places shade, focus and bubble by it; the constructor calls it before the finger and
 * the effect, which read the hole. Of the two touch listeners, one reports a tap that answers the
 * step and the other swallows what falls outside the hole. blocks() and giveWayTo() weigh a
 * popup's touch priority against the swallowing one.
 */
#include "client/view/guide/GuideLayer.h"

#include "base/Log.h"

#include "client/manager/ResManager.h"
#include "client/model/guide/GuideStep.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/NineSlice.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Widget.h"

namespace client {
using namespace engine;
namespace {

// The tap is heard before any button. The mask blocks every popup but an alert, which must stay answerable.
constexpr int kReportPriority = -2000;
constexpr int kBlockPriority = -1500;

constexpr Color kShade = colors::kBlack.withAlpha(140);
constexpr char kHolePicture[] = "img/guide/guide_hole.png";
constexpr float kHoleFringe = 14;

constexpr float kBubbleAbove = 120;
constexpr float kBubbleBelow = 240;
constexpr float kBubbleLift = 85;
constexpr double kFlightSeconds = 0.6;
constexpr int kCircleRes = 5020133;
constexpr int kRectangleRes = 5020134;
constexpr Size kRectangleInside{152, 68};
constexpr int kEffectZ = -1;

// Either spinner keeps the tap from the button in the hole, so the step is not done.
bool isWaitingForServer() { return runningScene().isLoading() || runningScene().find("Loading"); }

// Searches the branch and its visible descendants for an enabled widget that hears touches before
// the mask. Lower numbers come first, so -1501 qualifies and -1500 does not.
bool answersThroughMask(const Node& branch) {
  const auto* widget = dynamic_cast<const Widget*>(&branch);
  if (widget && widget->isTouchEnabled() && widget->touchPriority() < kBlockPriority) return true;
  return std::ranges::any_of(branch.children(), [](const NodePtr& child) {
    return child->isVisible() && answersThroughMask(*child);
  });
}

// Heights count from the bottom. On a screen 960 high, a hole from 100 to 180 puts the bubble
// above it at 180 + 120 + 85 = 385, and one from 700 to 780 puts it below at 700 - 240 + 85 = 545.
// A centre on or beyond the edge, as with no hole, gives 320 + 85 = 405.
float bubbleHeight(Rect hole) {
  const float centre = hole.center().y, screen = screenSize().height;
  if (centre <= 0 || centre >= screen) return screen / 3 + kBubbleLift;
  return (centre <= screen / 2 ? hole.maxY() + kBubbleAbove : hole.y - kBubbleBelow) + kBubbleLift;
}

}  // namespace

GuideLayer::GuideLayer(const GuideStep& step, Rect hole)
    : GuideStepLayer("GuideLayer"), _stepId(step.getStepId()), _isWeak(step.getIsWeakStep()) {
  Node* finger = nullptr;
  engine::LayoutBinding binding(*this);
  binding.outlet("guideShade", _shade).outlet("guideBubble", _bubble);
  binding.outlet("guideFocus", _focus).outlet("guideFinger", finger);
  addChild(engine::Layouts::Instance().load("GuideLayer.ccbi", binding.requireEveryOutlet()));

  setMaskRect(hole);
  showFinger(*finger);
  showBubble(step);
  showEffect(step.getEffectType());
  listen();
  setGuideTouchEnabled(Guide::Instance().getGuideLayerTouchEnabled().value_or(true));
}

bool GuideLayer::blocks(const ModalPopup& popup) {
  return popup.touchPriority() >= kBlockPriority && !answersThroughMask(popup);
}

GuideLayer* GuideLayer::shown() {
  const Guide* guide = Guide::find();
  return guide ? dynamic_cast<GuideLayer*>(guide->getGuideLayer()) : nullptr;
}

void GuideLayer::giveWayTo(const ModalPopup& popup) {
  if (shown() != this || !blocks(popup)) return;
  base::log::info("Guide step {} gives way to popup {}", _stepId, popup.name());
  // Kept last, since this layer may not outlive its removal.
  Guide::Instance().removeGuideLayer();
}

// Moves the mask to another hole. The finger and the effect come along on _focus, but keep the
// facing and scale they were built with.
void GuideLayer::setMaskRect(Rect hole) {
  _hole = hole;
  _focus->setPosition(hole.center());
  _bubble->setPositionY(bubbleHeight(hole));
  shadeAroundHole();
}

void GuideLayer::follow(base::Callback<void()> aim) {
  run(tween(kFlightSeconds, [aim](float) { aim(); }));
}

void GuideLayer::shadeAroundHole() {
  _shade->removeAllChildren();
  const auto shade = [this](Rect area) {
    if (!area.isEmpty()) _shade->add<ColorLayer>(kShade, area.size())->setPosition(area.origin());
  };
  const auto [width, height] = screenSize();
  if (!hasHole()) return shade({0, 0, width, height});

  // On whole points, so that the pieces meet without a seam.
  const Rect rim{std::round(_hole.x - kHoleFringe), std::round(_hole.y - kHoleFringe),
                 std::round(_hole.width + 2 * kHoleFringe), std::round(_hole.height + 2 * kHoleFringe)};
  // Four strips: below, above, left and right of the rim. A hole at (100, 200) of 80 by 60 has its
  // rim at (86, 186) of 108 by 88, so the side strips are 88 high and the upper one starts at 274.
  shade({0, 0, width, rim.y});
  shade({0, rim.maxY(), width, height - rim.maxY()});
  shade({0, rim.y, rim.x, rim.height});
  shade({rim.maxX(), rim.y, width - rim.maxX(), rim.height});
  auto* fringe = _shade->add<NineSlice>(kHolePicture);
  fringe->setSize(rim.size());
  fringe->setPosition(rim.center());
  fringe->setOpacity(kShade.a);
}

void GuideLayer::showFinger(Node& finger) {
  const Size screen = screenSize();
  // No finger without a hole, or when the hole covers the whole screen.
  finger.setVisible(hasHole() && (_hole.width < screen.width || _hole.height < screen.height));
  const float facing = _hole.center().x > screen.width - finger.size().width ? -1 : 1;
  finger.setScaleX(facing);
  // Positions are relative to _focus at the hole's centre, so this is the middle of the screen:
  // with a 640 by 960 screen and a hole centred on (140, 230), it is (180, 250). The finger flies
  // from there to the hole.
  finger.setPosition(screen.center() - _hole.center());
  // Each beat ends on an absolute scale, so a mirrored finger stays mirrored and no error builds
  // up.
  const Action pulse = repeatForever(sequence(scaleBy(0.3, 0.95f), scaleTo(0.325, facing, 1)));
  finger.run(sequence(moveTo(kFlightSeconds, {0, -finger.size().height / 2}),
                      call([&finger, pulse] { finger.run(pulse); })));
}

void GuideLayer::showBubble(const GuideStep& step) {
  _bubble->setVisible(!step.getDesc().empty() || !step.getTips().empty());
  _bubble->find<Label>("guideText")->setText(step.getDesc());
  _bubble->find<Label>("guideTips")->setText(step.getTips());
  _bubble->find("guideArrow")->run(repeatForever(jumpBy(2, {}, 5, 4)));
}

void GuideLayer::showEffect(GuideConfig::GuideEffectType effect) {
  using enum GuideConfig::GuideEffectType;
  const Size screen = screenSize();
  // Stricter than the finger's test: a hole as wide as the screen but not as high gets a finger
  // and no effect.
  if (_hole.isEmpty() || _hole.width == screen.width || _hole.height == screen.height) return;
  if (effect == Cyle) _res(kCircleRes).loopIn(*_focus, {}, kEffectZ);
  // Stretches the frame so that its inside fits the hole: 304 by 68 gives scales of 2 and 1.
  if (Node* frame = effect == Rect ? _res(kRectangleRes).loopIn(*_focus, {}, kEffectZ) : nullptr)
    frame->setScale(_hole.width / kRectangleInside.width, _hole.height / kRectangleInside.height);
}

void GuideLayer::listen() {
  // Asked both when the touch begins and when it ends, so a finger that slides out of the hole, or
  // a spinner that appears meanwhile, reports nothing.
  const auto answers = [this](const Touch& touch) {
    return isTouchEnabled() && answersAt(touch.location) && !isWaitingForServer();
  };
  listenToTouches(*this,
                  {.priority = kReportPriority, .began = answers, .ended = [answers](const Touch& touch) {
                     if (answers(touch)) reportDismissal();
                   }});
  // A touch in the hole is not claimed here and goes on to the button beneath. Without a hole
  // every touch is swallowed, and with touch disabled none is.
  listenToTouches(*this, {.priority = kBlockPriority, .swallows = true, .began = [this](const Touch& touch) {
                            return isTouchEnabled() && !(hasHole() && _hole.contains(touch.location));
                          }});
}

}  // namespace client
