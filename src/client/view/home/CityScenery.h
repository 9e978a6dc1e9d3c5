#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Layout;
}

namespace client {

// What moves in the city by itself. It rests while the game is in the background.
class CityScenery : public base::Owner {
public:
  explicit CityScenery(engine::Layout& layout);

  // Each effect replaces what an earlier start left.
  void playBgAnimEffect();
  void pause();
  void resumeSoon();

private:
  void driftCloud();
  void animateBuildings();
  void bobIsland();
  void startWalkers();
  void startBirds();
  void scatterPetals();

  engine::Layout& _layout;
  engine::Node& _island;
  engine::Node& _shadow;
  const engine::Vec2 _islandPlace;
  const engine::Vec2 _shadowPlace;
  engine::Timer _restart;
};

}  // namespace client
