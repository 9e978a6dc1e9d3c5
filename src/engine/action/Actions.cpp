/*
 * Builds the basic node actions from two makers: timed, which turns time into progress for a step,
 * and instant, which acts once per run. Nothing touches a node until the action starts, so one
 * action can be replayed from wherever the node then stands. Movements go through follow, which
 * lets several run together. Steps hold the node by reference, so it must outlive the run.
 */
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Errors.h"
#include "engine/draw/Sprite.h"

namespace engine {
namespace {

using Step = std::function<void(float progress)>;
using Path = std::function<Vec2(float progress)>;

// `begin` reads where the node starts from, and gives what to do at each progress.
Action timed(double seconds, std::function<Step(Node&)> begin) {
  return {seconds, [seconds, begin = std::move(begin)](Action::Run& run) -> Action::Player {
            return [seconds, step = begin(run.node)](double time) {
              // Zero seconds go straight to progress 1, which avoids 0 / 0. Easing can push
              // progress outside 0 to 1, so steps must bear that.
              step(seconds > 0 ? static_cast<float>(time / seconds) : 1.f);
            };
          }};
}

Action instant(std::function<void(Node&)> act) {
  return {0, [act = std::move(act)](Action::Run& run) -> Action::Player {
            // The player may be called on many frames, so `done` limits act to once per start. It
            // is set first, so that a call made from within act cannot repeat it.
            return [act, &run, done = false](double) mutable {
              if (!std::exchange(done, true)) base::guarded([&] { act(run.node); });
            };
          }};
}

// Exact at both ends.
Vec2 between(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

// Whatever else has moved the node meanwhile shifts the path with it.
Action follow(double seconds, std::function<Path(Vec2 start)> pathFrom) {
  return timed(seconds, [pathFrom = std::move(pathFrom)](Node& node) -> Step {
    return
        [&node, path = pathFrom(node.position()), last = node.position(), shift = Vec2()](float t) mutable {
          // Suppose this step last put x at 10 and another action then moved it to 13: shift
          // becomes 3, and a path now at 12 sets 15. So moveTo ends off its target by as much as
          // others moved the node.
          shift += node.position() - last;
          node.setPosition(last = path(t) + shift);
        };
  });
}

Path hops(Vec2 from, Vec2 to, float height, int jumps) {
  return [=](float t) {
    // Phase runs from 0 to 1 within each hop, and 4 * phase * (1 - phase) peaks at 1 halfway: with
    // 2 jumps, t = 0.25 gives phase 0.5 and the full height. Zero jumps keep phase at 0, the
    // straight line that moveBy and moveTo rely on.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return between(from, to, t) + Vec2(0, height * 4 * phase * (1 - phase));
  };
}

Path cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  return [=](float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
  };
}

Step scaling(Node& node, Vec2 to) {
  return [&node, to, from = Vec2(node.scaleX(), node.scaleY())](float t) {
    const Vec2 scale = between(from, to, t);
    node.setScale(scale.x, scale.y);
  };
}

Step turning(Node& node, float from, float to) {
  return [&node, from, to](float t) { node.setRotation(std::lerp(from, to, t)); };
}

Step fading(Node& node, int from, int to) {
  return
      [&node, from, to](float t) { node.setOpacity(static_cast<int>(std::lround(std::lerp(from, to, t)))); };
}

}  // namespace

Action moveBy(double seconds, Vec2 offset) { return jumpBy(seconds, offset, 0, 0); }

Action moveTo(double seconds, Vec2 position) { return jumpTo(seconds, position, 0, 0); }

Action jumpBy(double seconds, Vec2 offset, float height, int jumps) {
  return follow(seconds, [=](Vec2 start) { return hops(start, start + offset, height, jumps); });
}

Action jumpTo(double seconds, Vec2 position, float height, int jumps) {
  return follow(seconds, [=](Vec2 start) { return hops(start, position, height, jumps); });
}

Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return follow(seconds,
                [=](Vec2 start) { return cubic(start, start + control1, start + control2, start + end); });
}

Action scaleTo(double seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(double seconds, float x, float y) {
  return timed(seconds, [=](Node& node) { return scaling(node, {x, y}); });
}

Action scaleBy(double seconds, float factor) { return scaleBy(seconds, factor, factor); }

Action scaleBy(double seconds, float x, float y) {
  // The target is fixed from the scale at the start, so repeating a factor of 2 goes 1, 2, 4.
  return timed(seconds, [=](Node& node) { return scaling(node, {node.scaleX() * x, node.scaleY() * y}); });
}

Action rotateTo(double seconds, float degrees) {
  return timed(seconds, [=](Node& node) {
    // The remainder lies within -180 to 180. From 350 to 10 it is 20, so the turn runs from -10 to
    // 10 and ends exactly on the given angle.
    return turning(node, degrees - std::remainder(degrees - node.rotation(), 360.f), degrees);
  });
}

Action rotateBy(double seconds, float degrees) {
  return timed(seconds, [=](Node& node) {
    // Whole turns are dropped, or a halo that spins for hours would run out of precision.
    const float from = std::fmod(node.rotation(), 360.f);
    return turning(node, from, from + degrees);
  });
}

Action skewTo(double seconds, Vec2 degrees) {
  return timed(seconds, [=](Node& node) -> Step {
    return [&node, degrees, from = node.skew()](float t) { node.setSkew(between(from, degrees, t)); };
  });
}

Action flipCard(double seconds, float fromDegrees, float toDegrees) {
  return timed(seconds, [=](Node& node) -> Step {
    return [=, &node](float t) { node.setFlipAngle(std::lerp(fromDegrees, toDegrees, t)); };
  });
}

Action fadeTo(double seconds, int opacity) {
  return timed(seconds, [=](Node& node) { return fading(node, node.opacity(), opacity); });
}

Action fadeIn(double seconds) {
  return timed(seconds, [](Node& node) { return fading(node, 0, 255); });
}

Action fadeOut(double seconds) {
  return timed(seconds, [](Node& node) { return fading(node, 255, 0); });
}

Action animate(std::vector<SpriteFrame> frames, double secondsPerFrame) {
  if (frames.empty()) return {};
  const auto reel = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
  const int count = static_cast<int>(reel->size());
  return timed(secondsPerFrame * count, [reel, count](Node& node) -> Step {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    // Thrown when the action starts, not when it is built; RunningAction then ends the run.
    if (!sprite) throw std::logic_error("only a sprite can play frames");
    constexpr float kSlack = 1e-3f;
    return [=](float t) {
      // The slack keeps a product such as 1.9999 from showing frame 1 when frame 2 is due, and the
      // clamp turns index `count` at t = 1 into the last frame.
      sprite->setFrame((*reel)[std::clamp(static_cast<int>(t * count + kSlack), 0, count - 1)]);
    };
  });
}

Action tween(double seconds, std::function<void(float)> apply) {
  // Each run gets its own copy of apply, so state it holds by value starts afresh, unlike in call.
  return timed(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(double seconds) {
  return tween(seconds, [](float) {});
}

Action call(std::function<void()> callback) {
  if (!callback) return {};
  // Shared, so that a callback that counts keeps its count through a repeat.
  return instant(
      [shared = std::make_shared<std::function<void()>>(std::move(callback))](Node&) { (*shared)(); });
}

Action placeAt(Vec2 position) {
  return instant([=](Node& node) { node.setPosition(position); });
}

Action showSelf() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hideSelf() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() { return instant(&Node::removeFromParent); }

}  // namespace engine
