/*
 * Holds the day page and the week page side by side on a strip and shows one of them through a
 * clip. Its own touch handler takes the touches: onTouchBegan records where the touch started,
 * onTouchMoved drags the strip by it, and onTouchEnded either closes the popup or slides to a page
 * through gotoView. The flags set at the start of a touch decide what the later steps may do.
 */
#include "client/view/liveness/LivenessView.h"

#include "client/view/liveness/LivenessDayView.h"
#include "client/view/liveness/LivenessWeekView.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/draw/ClipMask.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -200;
// Beneath its own touch handler, so that the popup's mask never sees a touch.
constexpr int kMaskPriority = kPriority + 1;
constexpr double kSlideSeconds = 0.4;
constexpr double kSlideEaseRate = 2;

}  // namespace

LivenessView::LivenessView() : ModalPopup("LivenessView", kMaskPriority) {
  const Size screen = screenSize();

  auto* clip = content().add<ClipMask>(Size{kContentWidth, screen.height});
  clip->setPosition({(screen.width - kContentWidth) / 2, 0});
  _strip = clip->add<Node>(Size{2 * kContentWidth, screen.height});
  _strip->setName("liveness_strip");
  _day = _strip->add<LivenessDayView>(this);
  _week = _strip->add<LivenessWeekView>(this);
  // The week page starts where the day page ends, so moving the strip left by one content width
  // brings it into the clip.
  _week->setPositionX(kContentWidth);

  listenToTouches(*clip, {.priority = kPriority,
                          .swallows = true,
                          .began = [this](const Touch& touch) { return onTouchBegan(touch.location); },
                          .moved = [this](const Touch& touch) { onTouchMoved(touch.location); },
                          .ended = [this](const Touch& touch) { onTouchEnded(touch.location); }});
  // Opens on the week page at once, without a slide, when a bonus can be fetched there.
  if (_week->canFetchBonus(false)) gotoView(kWeekPage, false);
}

float LivenessView::stripX() const { return _strip->position().x; }

void LivenessView::gotoView(int page, bool animated) {
  const Vec2 target(page == kWeekPage ? kMinStripX : kMaxStripX, _strip->position().y);
  // A slide still running would go on moving the strip away from the new target.
  _strip->stopAllActions();
  if (animated) {
    _strip->run(easeOut(moveTo(kSlideSeconds, target), kSlideEaseRate));
  } else {
    _strip->setPosition(target);
  }
}

void LivenessView::closeLivenessViews() { close(); }

bool LivenessView::onTouchBegan(Vec2 point) {
  // The panel lies where the day page's panel lies while the day page shows, whichever page is shown.
  const Rect dayPanel = _day->getContentRect();
  // Undoes the strip's own offset: at x -500 the day panel lies 500 too far left, and the shift
  // adds 500 back.
  const Vec2 shift = _strip->toWorld({-stripX(), 0}) - _strip->toWorld({0, 0});
  _inViewRect = Rect(dayPanel.origin() + shift, dayPanel.size()).contains(point);
  _isMoving = false;
  _touchX = _touchBeginX = point.x;
  // Counts only with the strip fully on the week page; such a touch is left to the table and does
  // not drag the strip.
  _touchInTableViewRect =
      stripX() <= kMinStripX && _week->getTblViewRect(*_strip).contains(_strip->toLocal(point));
  return true;
}

void LivenessView::onTouchMoved(Vec2 point) {
  if (!_inViewRect || _touchInTableViewRect) return;
  _isMoving = true;
  const float x = stripX() + point.x - _touchX;
  // A step past either end is dropped whole, but _touchX still follows the finger, so turning back
  // moves the strip at once.
  if (x >= kMinStripX && x <= kMaxStripX) _strip->setPositionX(x);
  _touchX = point.x;
}

void LivenessView::onTouchEnded(Vec2 point) {
  // What counts is where the touch began: one begun beside the panel closes the popup wherever it
  // ends.
  if (!_inViewRect) return closeLivenessViews();
  if (!_isMoving || _touchInTableViewRect) return;
  const float travel = point.x - _touchBeginX;
  // The travel is measured from the start of the touch, not from the last step; rightwards leads
  // to the day page, leftwards to the week page.
  if (std::abs(travel) > kSwipeDistance) gotoView(travel > 0 ? kDayPage : kWeekPage, true);
}

}  // namespace client
