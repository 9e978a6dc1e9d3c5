#pragma once

#include <array>

#include "engine/draw/ClipMask.h"

namespace client {

// Three pictures in a ring that is turned by swiping: one in front, the others small and faint at its sides.
// Its parent's origin is the middle of the front picture's height.
class RoleCarousel : public engine::ClipMask {
public:
  static constexpr int kCount = 3;

  explicit RoleCarousel(const std::array<std::string, kCount>& pictures);

  // Counts from 0. It changes as the finger lifts, before the pictures have come to rest.
  int frontIndex() const { return _front; }

  base::Signal<> settled;

private:
  engine::Node& front() const { return *_pictures[_front]; }
  engine::Node& previous() const { return *_pictures[(_front + kCount - 1) % kCount]; }
  engine::Node& next() const { return *_pictures[(_front + 1) % kCount]; }
  void dragBy(float offset);
  void release(float distance);

  std::array<engine::Node*, kCount> _pictures{};
  int _front = 0;
  bool _isMoving = false;
};

}  // namespace client
