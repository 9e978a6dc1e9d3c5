/*
 * Converts between a wheel angle, a slot number and a position, and picks the angles at which the
 * wheel rests. A growing angle turns the wheel clockwise, so slot 2 is at the top at -60 and
 * equally at 300.
 */
#include "client/view/activity_stage/WheelAngle.h"

#include <cmath>
#include <numbers>

namespace client::wheel {
namespace {

constexpr double kWholeTurn = 360;
constexpr double kSlotAngle = kWholeTurn / kSlots;
constexpr double kRadius = 270;

double flooredTurn(double angle) { return angle - kWholeTurn * std::floor(angle / kWholeTurn); }

}  // namespace

double angleOfSlot(int slot) { return -kSlotAngle * slot; }

std::optional<int> slotAtTop(double angle) {
  if (std::fmod(angle, kSlotAngle) != 0) return {};
  return static_cast<int>(flooredTurn(-angle) / kSlotAngle);
}

engine::Vec2 getPosByAngle(double wheelAngle, int slot) {
  const double radians = (wheelAngle + kSlotAngle * slot) * 2 * std::numbers::pi / kWholeTurn;
  return {static_cast<float>(kRadius * std::sin(radians)), static_cast<float>(kRadius * std::cos(radians))};
}

// 400 becomes 40 and -400 becomes 320, while -350 stays negative.
double folded(double angle) { return std::abs(angle) >= kWholeTurn ? flooredTurn(angle) : angle; }

double snapped(double angle, double angleAtTouch) {
  // Without this, no drag would ever come back to 0.
  if (std::abs(angle) < kSlotAngle && std::abs(angleAtTouch) == kSlotAngle) return 0;
  // Rounds away from 0: 35 goes to 60 and -35 to -60. 350 goes to 360, which folds to 0.
  return folded(std::copysign(kSlotAngle * std::ceil(std::abs(angle) / kSlotAngle), angle));
}

double startingAngle(int shown, int count, double savedAngle) {
  if (shown > 0 && shown <= kSlots) return angleOfSlot(shown);
  // With 5 entries a saved 60 has slot 10 at the top, which shows entry 0, so it is kept when
  // entry 0 is wanted.
  const auto top = slotAtTop(savedAngle);
  return top && count > 0 && *top % count == shown ? savedAngle : 0;
}

}  // namespace client::wheel
