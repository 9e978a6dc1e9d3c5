#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace client {

// A bar of hit points about its centre. What was lost stays visible for a moment in another colour.
class HitPointBar : public engine::Node {
public:
  // Three pictures, and the x at which the bars begin.
  HitPointBar(int track, int trail, int bar, float left);

  void show(double hp, double maxHp);
  void setBarPicture(int bar);
  // From 0 to 1; 0 without a maximum.
  double getShare() const { return _share; }

private:
  engine::Sprite* _trail;
  engine::Sprite* _bar;
  double _share = 1;
};

}  // namespace client
