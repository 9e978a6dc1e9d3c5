#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"

// node->run(sequence(delay(0.2), easeSineOut(moveBy(0.3, {0, 40})), call([this] { land(); })));
// Times are seconds, angles are degrees clockwise, opacity runs from 0 to 255.
namespace engine {

// Moves, jumps and curves that run on one node at once add up.
Action moveBy(double seconds, Vec2 offset);
Action moveTo(double seconds, Vec2 position);
Action jumpBy(double seconds, Vec2 offset, float height, int jumps);
Action jumpTo(double seconds, Vec2 position, float height, int jumps);
// A cubic curve whose three points are relative to the start.
Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float x, float y);
Action scaleBy(double seconds, float factor);
Action scaleBy(double seconds, float x, float y);
// Takes the shorter way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action skewTo(double seconds, Vec2 degrees);
// Turns the node about its vertical axis, as a card is turned over.
Action flipCard(double seconds, float fromDegrees, float toDegrees);

// From the node's present opacity.
Action fadeTo(double seconds, int opacity);
// From 0 to 255 and from 255 to 0, whatever the opacity was.
Action fadeIn(double seconds);
Action fadeOut(double seconds);
// For a Sprite: shows each frame in turn, and leaves the last.
Action animate(std::vector<SpriteFrame> frames, double secondsPerFrame);
// Calls `apply` each frame with the progress from 0 to 1.
Action tween(double seconds, std::function<void(float progress)> apply);

Action delay(double seconds);
Action call(std::function<void()> callback);
Action placeAt(Vec2 position);
Action showSelf();
Action hideSelf();
Action removeSelf();

// One after another.
Action sequence(std::vector<Action> actions);
Action sequence(std::same_as<Action> auto... actions) {
  return sequence(std::vector<Action>{std::move(actions)...});
}
// All at once; it lasts as long as the longest.
Action spawn(std::vector<Action> actions);
Action spawn(std::same_as<Action> auto... actions) {
  return spawn(std::vector<Action>{std::move(actions)...});
}
Action repeat(Action action, int times);
Action repeatForever(Action action);

}  // namespace engine
