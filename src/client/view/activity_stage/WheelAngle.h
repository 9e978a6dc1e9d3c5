#pragma once

#include <optional>

#include "engine/scene/Geometry.h"

// The arithmetic of the activity stages' wheel. Angles are degrees clockwise from the top; slots count from
// 0.
namespace client::wheel {

inline constexpr int kSlots = 12;

// The wheel's angle that brings the slot to the top.
double angleOfSlot(int slot);
// None while the wheel stands between two slots.
std::optional<int> slotAtTop(double angle);
// From the wheel's centre.
engine::Vec2 getPosByAngle(double wheelAngle, int slot);

// A whole turn or more becomes its floored remainder.
double folded(double angle);
// Where a released wheel comes to rest: on the next slot away from 0.
double snapped(double angle, double angleAtTouch);
// For a wheel that shows entry `shown` of the `count` that fill its slots in turn.
double startingAngle(int shown, int count, double savedAngle);

}  // namespace client::wheel
