/*
 * Turns a guide step's touch size and offset numbers into a rectangle on the screen or a pair of
 * cells, and looks up fixed rectangles by id. Wrong counts or values raise std::runtime_error
 * here.
 */
#include "client/manager/GuideRanges.h"

#include <fmt/format.h>

#include "client/model/guide/GuideStep.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace client {
using namespace engine;
namespace {

constexpr Rect kFixedRects[] = {
    {10, -5, 105, 105}, {158, -5, 105, 110}, {265, -5, 105, 110}, {360, -5, 120, 120}};

// No numbers at all means the fallback, so a step may leave them out; one number or three throws.
template <class Pair>
Pair pairOr(const google::protobuf::RepeatedField<int>& numbers, Pair fallback, std::string_view what) {
  if (numbers.empty()) return fallback;
  if (numbers.size() == 2) return {numbers[0], numbers[1]};
  throw std::runtime_error(fmt::format("{} must have two params,now has {} param(s)", what, numbers.size()));
}

}  // namespace

Rect guideRectOf(const Node& node, const GuideStep& step) {
  const Size size = pairOr(step.getTouchSize(), node.size(), "Touch size");
  const Vec2 offset = pairOr(step.getRangePosOffset(), Vec2(), "Touch range pos offset");
  if (!node.parent()) return {node.position() + offset, size};
  // The pivot comes from the touch size, not the node's own: with 100 x 60 and anchor (0.5, 0.5)
  // the corner lies 50 left of and 30 below the node's position.
  const Vec2 pivot = node.ignoresAnchor() ? Vec2() : size.at(node.anchor());
  return {node.parent()->toWorld(node.position()) + offset - pivot, size};
}

Rect fixedGuideRect(int globalRangeId) {
  // Ids count from 1, so 4 is the last entry and 0 throws.
  if (globalRangeId < 1 || globalRangeId > std::ssize(kFixedRects))
    throw std::runtime_error(fmt::format("Invalid global range id:{}", globalRangeId));
  Rect rect = kFixedRects[globalRangeId - 1];
  rect.x += GuideConfig::GuidePosOffsetX(screenSize().width);
  return rect;
}

GuideCardMove guideCardMoveOf(const GuideStep& step) {
  const auto& cells = step.getRangePosOffset();
  if (cells.size() != 2)
    throw std::runtime_error(
        "When range type is BattleCardMove or BattleFormationCardMove,must has two params");
  if (cells[0] == cells[1]) throw std::runtime_error("Each param can't be same number");
  return {cells[0], cells[1]};
}

}  // namespace client
