/*
 * Builds a dot that either plays a resource's effect or shows a still frame that hops without end;
 * a frame that cannot be found leaves the node empty.
 */
#include "client/view/component/tips/TipPic.h"

#include "base/Random.h"
#include "client/manager/ResManager.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPulsingDot = 5020166;
constexpr Vec2 kPulsingDotPlace{-27, -45};
constexpr double kHopSeconds = 0.15;
constexpr double kRestSeconds = 3;

// The height, about 5 to 10 points, is drawn once per call, so a dot repeats the same two hops.
// Rising and falling by the same amount keeps it from drifting.
Action hop() {
  const double height = 5 + base::Random::Instance().between(1, 500) / 100.0;
  return sequence(moveBy(kHopSeconds, {0, height}), moveBy(kHopSeconds, {0, -height}));
}

}  // namespace

TipPic::TipPic(const std::string& frameName, bool isAnimation) : _isAnimation(isAnimation) {
  setName("TipPic");
  if (isAnimation) {
    _res(kPulsingDot).showIn(*this, kPulsingDotPlace);
  } else if (const SpriteFrame frame(frameName); frame) {
    add<Sprite>(frame)->run(bob());
  }
}

Action TipPic::bob() { return repeatForever(sequence(hop(), hop(), delay(kRestSeconds))); }

}  // namespace client
