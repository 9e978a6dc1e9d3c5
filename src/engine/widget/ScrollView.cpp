/*
 * Moves a container behind a clipping window by drag, fling, wheel or glide. Each of these goes
 * through moveTo(), which places the container, then tells the subclass, then the listeners. One
 * per-frame ticker serves both halves of a fling: it measures the finger's velocity while a drag
 * lasts, and after endDrag() it coasts on that velocity until setOffset() brings it to rest. This
 * is why stop() leaves the ticker running during a drag.
 */
#include "engine/widget/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {
namespace {

constexpr float kOverpullShare = 0.4f;
constexpr float kWheelStep = 80;
// Rates of decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kOverrunFriction = 30;
constexpr float kSpring = 12;
constexpr float kVelocityMemory = 25;
constexpr float kRestingSpeed = 12;
constexpr float kRestingDistance = 0.5f;
constexpr int kGlideTag = 0x474C4944;

// Decay of this form comes to the same over one frame of 1/30 s as over two of 1/60 s, so it does
// not depend on the frame rate.
float remainingAfter(float dt, float decay) { return std::exp(-decay * dt); }

}  // namespace

ScrollView::ScrollView(Size size, Direction direction, const NodePtr& container)
    : Widget(size, {.wheel = [this](float notches) { return turnWheel(notches); }}), _direction(direction) {
  setClipping(true);
  // This scrolls to the start by this class's own startsAtTop(), as a subclass's override is not
  // yet in force; a subclass that differs must scroll again in its constructor.
  setContainer(container ? container : make<Node>(size));
}

void ScrollView::setContainer(const NodePtr& container) {
  if (_container && _container != container) _container->removeFromParent();
  _container = container;
  _container->setIgnoreAnchor(true);
  addChild(_container);
  scrollToStart();
}

void ScrollView::setContainerSize(Size size) {
  _container->setSize(size);
  scrollToStart();
}

Vec2 ScrollView::minOffset() const {
  const float spareHeight = size().height - _container->size().height;
  // A window 400 high over a container 100 high gives 300 as both least and most y, which holds
  // the container's top at the window's; when it starts at the bottom, both are 0.
  return {std::min(size().width - _container->size().width, 0.f),
          startsAtTop() ? spareHeight : std::min(spareHeight, 0.f)};
}

Vec2 ScrollView::maxOffset() const { return {0, std::max(minOffset().y, 0.f)}; }

Vec2 ScrollView::alongAxes(Vec2 vector) const {
  return {_direction == Direction::Vertical ? 0 : vector.x,
          _direction == Direction::Horizontal ? 0 : vector.y};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
  const Vec2 least = minOffset(), most = maxOffset();
  return {_direction == Direction::Vertical ? offset.x : std::clamp(offset.x, least.x, most.x),
          _direction == Direction::Horizontal ? offset.y : std::clamp(offset.y, least.y, most.y)};
}

void ScrollView::setOffset(Vec2 offset) {
  stop();
  moveTo(clamped(offset));
}

void ScrollView::glideTo(Vec2 target, double seconds) {
  stop();
  const auto glide = [this, from = offset(), to = clamped(target)](float progress) {
    moveTo(progress >= 1 ? to : from + (to - from) * progress);
  };
  run(easeExponentialOut(tween(seconds, glide)), kGlideTag);
}

void ScrollView::scrollToStart() {
  setOffset(offset() - alongAxes(offset()) + alongAxes({0, startsAtTop() ? minOffset().y : 0}));
}

bool ScrollView::isMoving() const { return _ticker.isActive() || hasAction(kGlideTag); }

void ScrollView::moveTo(Vec2 target) {
  if (target == offset()) return;
  _container->setPosition(target);
  onScroll();
  scrolled.emit();
}

void ScrollView::stop() {
  _velocity = {};
  stopAction(kGlideTag);
  if (!_dragging) _ticker.cancel();
}

// A finger stops a fling, but lets a glide or a spring come to rest.
bool ScrollView::onTouchBegan(const Touch&) {
  _velocity = {};
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  if (!_dragging) {
    const Vec2 pull = toLocal(touch.location) - toLocal(touch.start);
    if (touch.isTap() || alongAxes(pull).length() < (pull - alongAxes(pull)).length()) return;
    beginDrag();
  }
  // Travel from before the drag was recognised is left out, so the container does not jump.
  const Vec2 step = alongAxes(toLocal(touch.location) - toLocal(touch.previous));
  const Vec2 inside = clamped(offset() + step);
  const Vec2 overpull = offset() - clamped(offset());
  const Vec2 beyond = offset() + step - inside;
  _draggedThisFrame += step;
  if (!_bounces || beyond == Vec2()) return moveTo(inside);
  // At the upper limit, a step of 10 takes the container 4 past it; another 10 finds an overpull
  // of 4 and a beyond of 14, and takes it to 8.
  moveTo(inside + overpull + (beyond - overpull) * kOverpullShare);
}

void ScrollView::beginDrag() {
  stop();
  _dragging = true;
  _draggedThisFrame = {};
  _ticker = scheduleEachFrame([this](double dt) { advance(static_cast<float>(dt)); });
  TouchDispatcher::Instance().takeForScrolling(listener());
  dragBegan.emit();
}

void ScrollView::endDrag() {
  if (!std::exchange(_dragging, false)) return;
  dragEnded.emit();
  scrolled.emit();
}

void ScrollView::advance(float dt) {
  if (dt <= 0) return;
  if (!_dragging) return coast(dt);
  const float kept = remainingAfter(dt, kVelocityMemory);
  // A running average that favours the newest frames: at 60 frames a second about 34% of it is
  // new, so steps of 5 give 102, then 170, and approach 300. A finger that rests before letting go
  // thus loses its fling.
  _velocity = _velocity * kept + std::exchange(_draggedThisFrame, {}) * ((1 - kept) / dt);
}

void ScrollView::coast(float dt) {
  const Vec2 free = offset() + _velocity * dt;
  const Vec2 inside = clamped(free);
  const Vec2 overrun = _bounces ? (free - inside) * remainingAfter(dt, kSpring) : Vec2();
  _velocity = {_velocity.x * remainingAfter(dt, free.x == inside.x ? kFriction : kOverrunFriction),
               _velocity.y * remainingAfter(dt, free.y == inside.y ? kFriction : kOverrunFriction)};
  // setOffset() also cancels the ticker, so this is where a fling ends.
  if (speed() < kRestingSpeed && overrun.length() < kRestingDistance) return setOffset(inside);
  moveTo(inside + overrun);
}

bool ScrollView::turnWheel(float notches) {
  const bool isSideways = _direction == Direction::Horizontal;
  // A strip inside a list leaves the wheel to the list.
  for (const Node* outer = parent(); outer && isSideways; outer = outer->parent()) {
    if (dynamic_cast<const ScrollView*>(outer)) return false;
  }
  if (minOffset() == maxOffset()) return false;
  dragBegan.emit();
  // One positive notch lowers a vertical container by 80, towards the top of its content.
  setOffset(offset() + (isSideways ? Vec2(notches, 0) : Vec2(0, -notches)) * kWheelStep);
  dragEnded.emit();
  return true;
}

}  // namespace engine
