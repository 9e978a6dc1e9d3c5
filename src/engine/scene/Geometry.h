#pragma once

#include <type_traits>

namespace engine {

// Any number may be written between the braces of a point, a size or a rectangle.
template <class T>
concept Number = std::is_arithmetic_v<T>;

// A point or an offset, in points, with y upward.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const;
};

// The usual anchor points.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

// A width and a height.
struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto w, Number auto h)
      : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  // The point at these fractions of the width and the height.
  constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
};

// An upright rectangle, given by its corner of least x and y.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(Number auto px, Number auto py, Number auto w, Number auto h)
      : Rect(Vec2(px, py), Size(w, h)) {}
  constexpr Rect(Vec2 corner, Size extent)
      : x(corner.x), y(corner.y), width(extent.width), height(extent.height) {}

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 center() const { return origin() + size().center(); }
  constexpr float maxX() const { return x + width; }
  constexpr float maxY() const { return y + height; }
  constexpr bool isEmpty() const { return size().isEmpty(); }
  // The edges count as inside.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
  // Wholly inside. Nothing is inside an empty one, and an empty one is inside nothing.
  constexpr bool contains(const Rect& r) const {
    return !isEmpty() && !r.isEmpty() && r.x >= x && r.y >= y && r.maxX() <= maxX() && r.maxY() <= maxY();
  }
  bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
  Rect intersection(const Rect& other) const;
  // The least rectangle around both; an empty one adds nothing.
  Rect united(const Rect& other) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
  static Transform rotation(float clockwiseDegrees);

  constexpr bool operator==(const Transform&) const = default;
  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr float determinant() const { return a * d - b * c; }
  // The box around the mapped rectangle.
  Rect bounds(const Rect& rect) const;
  // Applies `first`, then this.
  Transform operator*(const Transform& first) const;
  // A flat transform has none; it gives one that maps every point far away.
  Transform inverse() const;
};

constexpr float toRadians(float degrees) { return degrees * 0.017453292519943295f; }

}  // namespace engine
