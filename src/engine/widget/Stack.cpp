/*
 * Measures the visible children, takes their total length and largest breadth as its own size,
 * then moves each into place, once on entering and again every frame.
 */
#include "engine/widget/Stack.h"

#include <algorithm>

namespace engine {

void Stack::onEnter() {
  arrange();
  if (!_ticker.isActive()) _ticker = scheduleEachFrame([this](double) { arrange(); });
}

void Stack::arrange() {
  const bool isRow = _kind == Kind::Row;
  // Starting one gap short leaves gaps only between children: three of 10 with a gap of 5 make 40.
  float length = -_gap, breadth = 0;
  for (const NodePtr& child : children()) {
    if (!child->isVisible()) continue;
    if (auto* inner = dynamic_cast<Stack*>(child.get())) inner->arrange();
    const Size box = child->boundingBox().size();
    length += (isRow ? box.width : box.height) + _gap;
    breadth = std::max(breadth, isRow ? box.height : box.width);
  }
  length = std::max(length, 0.f);
  setSize(isRow ? Size(length, breadth) : Size(breadth, length));

  constexpr float kRoundingSlack = 0.01f;
  float used = 0;
  for (const NodePtr& child : children()) {
    if (!child->isVisible()) continue;
    const Rect box = child->boundingBox();
    const Vec2 corner = isRow ? Vec2(used, (breadth - box.height) * _across)
                              : Vec2((breadth - box.width) * _across, length - used - box.height);
    // Moving by the difference between box corners works whatever the child's anchor is.
    const Vec2 shift = corner - box.origin();
    if (shift.length() > kRoundingSlack) child->setPosition(child->position() + shift);
    used += (isRow ? box.width : box.height) + _gap;
  }
}

}  // namespace engine
