#pragma once

#include "base/Weak.h"
#include "engine/scene/Node.h"

namespace engine {
class BitmapLabel;
}

namespace client {

// The sum of a blow that lands in several hits, under a counter of those hits. It removes itself.
class HitTotalView : public engine::Node {
public:
  // Slides a new one in and leaves it in `shown`. One that is still there only counts again.
  static void show(base::Weak<HitTotalView>& shown, engine::Node& screen, engine::Vec2 from, engine::Vec2 to,
                   int64_t damage, int hits);

  HitTotalView(int64_t damage, int hits);

private:
  void countHit();

  int _hits;
  int _currentHit = 0;
  engine::BitmapLabel* _hitLabel;
  engine::Timer _timer;
};

}  // namespace client
