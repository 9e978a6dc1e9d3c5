/*
 * Turns three pictures under a finger and brings them to rest. While the finger moves, dragBy
 * places all three from the front one's x alone; when it lifts, release picks the new front,
 * settle animates each picture to its place, and settled is emitted once the front has arrived.
 */
#include "client/view/intro/RoleCarousel.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -200;
constexpr Vec2 kAnchor{0.4, 0.4};
constexpr float kHalfWidth = 320;
constexpr float kSideX = 0.8f * kHalfWidth;
// Once the front picture is this far out, the one that it has pushed away comes round behind it.
constexpr float kComeRoundX = kHalfWidth - kSideX;
constexpr float kSideScale = 0.6f;
constexpr int kSideOpacity = 118;
constexpr float kSwipeDistance = 30;
constexpr double kSettleSeconds = 0.3;
constexpr double kBobSeconds = 1.5;
constexpr float kBobHeight = 30;

void place(Node& picture, float x, float scale, int z) {
  picture.setPositionX(x);
  picture.setScale(scale);
  picture.setZOrder(z);
  picture.setOpacity(scale > kSideScale ? 255 : kSideOpacity);
}

// Running actions are stopped first, since the endless bob or an unfinished settle would pull
// against the new movement. An x of exactly 0 marks the front picture.
void settle(Node& picture, float x, Action then = delay(0)) {
  const bool isFront = x == 0;
  picture.stopAllActions();
  picture.setZOrder(isFront ? 2 : 1);
  picture.setOpacity(isFront ? 255 : kSideOpacity);
  picture.run(
      sequence(spawn(moveTo(kSettleSeconds, {x, 0}), scaleTo(kSettleSeconds, isFront ? 1 : kSideScale)),
               std::move(then)));
}

}  // namespace

RoleCarousel::RoleCarousel(const std::array<std::string, kCount>& pictures)
    : ClipMask({2 * kHalfWidth, screenSize().height}) {
  setName("RoleCarousel");
  Node* ring = add();
  for (int index = 0; index < kCount; ++index) {
    _pictures[index] = ring->add<Sprite>(pictures[index]);
    _pictures[index]->setAnchor(kAnchor);
  }
  const Size picture = front().size();
  // Shifting the ring by the anchor's share of the picture makes up for the anchor not being at a
  // corner.
  ring->setPosition(picture.at(kAnchor));
  setPosition(-kHalfWidth, -picture.height / 2);
  dragBy(0);

  const auto lift = [this](const Touch& touch) {
    // A touch that did not move releases nothing, so a plain tap leaves the bob running.
    if (std::exchange(_isMoving, false)) release(touch.location.x - touch.start.x);
  };
  listenToTouches(*this, {.priority = kPriority,
                          .swallows = true,
                          .moved =
                              [this](const Touch& touch) {
                                _isMoving = true;
                                dragBy(touch.delta().x);
                              },
                          .ended = lift,
                          .cancelled = lift});
}

// Pulled to x = -64, the front shrinks to 0.8, the next picture stands at 256 with scale 0.8, and
// the previous one jumps behind the front to 64. At the limit, x = -256, the next has reached 64
// at full scale and the previous 256.
void RoleCarousel::dragBy(float offset) {
  const float x = std::clamp(front().position().x + offset, -kSideX, kSideX);
  const float scale = std::max(1 - std::abs(x) / kHalfWidth, kSideScale);
  const bool isPulledLeft = x < 0;
  const float comingX = isPulledLeft ? x + kHalfWidth : x - kHalfWidth;
  place(isPulledLeft ? previous() : next(), std::abs(x) >= kComeRoundX ? -x : -comingX, kSideScale, 0);
  place(isPulledLeft ? next() : previous(), comingX, kSideScale + (1 - scale), 1);
  place(front(), x, scale, 2);
}

void RoleCarousel::release(float distance) {
  // Adding kCount - 1 steps back without a negative remainder: from 0, a swipe of 50 to the right
  // gives 2 and one to the left gives 1. At 30 or less the same picture returns.
  if (std::abs(distance) > kSwipeDistance) _front = (_front + (distance > 0 ? kCount - 1 : 1)) % kCount;
  settle(previous(), -kSideX);
  settle(next(), kSideX);
  // A new release during the 0.3 seconds stops this action, and its callback with it, so only the
  // latest settle emits.
  settle(front(), 0, call([this] {
           front().setPosition(0, 0);
           front().run(repeatForever(
               sequence(moveBy(kBobSeconds, {0, kBobHeight}), moveBy(kBobSeconds, {0, -kBobHeight}))));
           settled.emit();
         }));
}

}  // namespace client
