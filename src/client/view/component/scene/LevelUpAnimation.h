#pragma once

#include "engine/scene/Layer.h"

namespace client {

// The fanfare for a new player level. Each one takes its own layout and particles away when it ends.
class LevelUpAnimation : public engine::Layer {
public:
  // The particles rise in `scene`, behind the layout.
  explicit LevelUpAnimation(engine::Node& scene);

private:
  void removeLevelAnimation();

  engine::Node* _particles;
};

}  // namespace client
