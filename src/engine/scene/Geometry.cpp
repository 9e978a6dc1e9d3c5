/*
 * Works out rectangle overlaps and unions, and builds, combines and inverts the affine maps.
 */
#include "engine/scene/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
  const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
  const Size extent{std::min(maxX(), other.maxX()) - low.x, std::min(maxY(), other.maxY()) - low.y};
  // Rectangles that only touch, or lie apart, give the plain empty one at the origin.
  return extent.isEmpty() ? Rect{} : Rect{low, extent};
}

Rect Rect::united(const Rect& other) const {
  if (isEmpty()) return other;
  if (other.isEmpty()) return *this;
  const Vec2 low{std::min(x, other.x), std::min(y, other.y)};
  return {low.x, low.y, std::max(maxX(), other.maxX()) - low.x, std::max(maxY(), other.maxY()) - low.y};
}

Transform Transform::rotation(float clockwiseDegrees) {
  // Whole turns are dropped while still in degrees, which keeps large angles precise.
  const float angle = toRadians(std::fmod(clockwiseDegrees, 360.f));
  const float cos = std::cos(angle), sin = std::sin(angle);
  return {cos, -sin, sin, cos, 0, 0};
}

// The box grows from one mapped corner by the mapped sides, their negative parts moving its low
// corner. A 2x1 box at the origin turned by 90 has sides (0, -2) and (1, 0), so the result is (0,
// -2) with size 1x2.
Rect Transform::bounds(const Rect& rect) const {
  const Vec2 corner = apply(rect.origin());
  const Vec2 across{a * rect.width, b * rect.width}, up{c * rect.height, d * rect.height};
  return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
          corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& first) const {
  const Vec2 origin = apply({first.tx, first.ty});
  return {a * first.a + c * first.b,
          b * first.a + d * first.b,
          a * first.c + c * first.d,
          b * first.c + d * first.d,
          origin.x,
          origin.y};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = -1e9f;
  const float det = determinant();
  // A zero determinant, as from a scale of 0, cannot be divided by. The far point keeps ordinary
  // boxes from being hit.
  if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
