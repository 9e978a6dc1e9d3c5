/*
 * Displays an integer as label text and animates from the number on show to a new one. `setNumber`
 * records the target and starts an action whose steps go through `show`, which writes the text and
 * `_shown`; `onCleanup` jumps to the target.
 */
#include "engine/text/ScrollNumberl.h"

#include <algorithm>
#include <cmath>

#include "base/Saturating.h"
#include "engine/action/Actions.h"

namespace engine {
namespace {

constexpr int64_t kUnit = 10'000;
constexpr int64_t kFirstInUnits = 1'000'000;
constexpr int kMostDigits = 15;
constexpr double kRollSeconds = 0.5;
constexpr int kRollTag = 0x524F4C4C;

}  // namespace

ScrollNumberl::ScrollNumberl(float fontSize, Color color, int digits)
    : Label({}, fontSize, color),
      _largest(std::llround(std::pow(10, std::clamp(digits, 1, kMostDigits))) - 1) {
  setAnchor(anchor::kLeft);
}

void ScrollNumberl::setNumber(int64_t number, std::string unit) {
  if (_number == number && _unit == unit) return;
  _unit = std::move(unit);
  const bool isFirst = !std::exchange(_number, number);
  stopAction(kRollTag);
  if (isFirst || !isOnStage()) return show(number);
  // Starts from the number on show, so a roll cut short by a newer value goes on without a jump.
  const auto roll = [this, from = _shown, number](float progress) {
    const auto distance = static_cast<double>(base::saturatedDifference(number, from));
    show(progress >= 1 ? number : base::saturatedSum(from, std::llround(distance * progress)));
  };
  run(easeSineOut(tween(kRollSeconds, roll)), kRollTag);
}

void ScrollNumberl::show(int64_t value) {
  _shown = value;
  // The division drops the rest: 1,234,567 reads 123 and the unit, while 999,999 stays in full.
  const bool inUnits = value >= kFirstInUnits && !_unit.empty();
  setText(std::to_string(std::min(inUnits ? value / kUnit : value, _largest)) + (inUnits ? _unit : ""));
}

}  // namespace engine
