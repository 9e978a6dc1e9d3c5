#pragma once

#include "engine/scene/Node.h"

namespace client {

// The guide's drag hint: a hand that keeps moving from one framed cell to another.
class GuideBattleView : public engine::Node {
public:
  void startMove(engine::Vec2 from, engine::Vec2 to);
};

}  // namespace client
