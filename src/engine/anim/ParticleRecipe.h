#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Color.h"

namespace engine {

// What a particle file says; docs/content.md gives the meaning of each field.
struct ParticleRecipe {
  // A value drawn evenly from mean ± spread.
  struct Range {
    float mean = 0;
    float spread = 0;
    float draw() const;
  };

  // A missing or malformed file is logged and gives a recipe without particles.
  static ParticleRecipe load(std::string_view plist);

  SpriteFrame picture;
  Blend blend = Blend::Normal;
  float duration = 0;
  int burst = 0;
  float rate = 0;
  Range life, x, y, angle, speed, rotation, spin, startSize, endSize;
  Vec2 gravity;
  Color startColor, endColor;
};

}  // namespace engine
