#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Tops stamina and tokens up as time passes, and stamina at each new level.
class Regeneration : public Feature {
public:
  using Feature::Feature;

  static int maxStamina(const Player& player);
  static int maxTokens(const Player& player);

  void onCreate(Player& player) override;
  void onTick(Player& player) override;
  void onLevelUp(Player& player) override;
};

}  // namespace standin
