/*
 * Opens the campaign and taps a flag on its map, first dragging the map sideways until the flag is
 * near the middle of the screen.
 */
#include <cmath>

#include "engine/scene/Director.h"
#include "support/journey/Game.h"

namespace support {

void Game::enterCampaign() {
  tap("bottomEntry1");
  waitFor("ScenarioView");
  advance(1);
}

void Game::tapFlag(int index) {
  constexpr float kWithinReach = 200;
  const engine::Node& map = node("ScenarioMapView");
  const engine::Node* flag = map.childByName("flag_" + std::to_string(index));
  if (!flag) throw Failure("The map has no flag " + std::to_string(index));
  const engine::Vec2 centre = engine::screenCenter();
  const auto distance = [&] { return flag->worldBounds().center().x - centre.x; };
  // A flag 500 to the right takes two drags of 200 to the left if the map follows fully: 500, 300,
  // 100. The loop also ends when a drag leaves the distance unchanged, as at the edge of the map.
  for (float before = 0; std::abs(distance()) > kWithinReach && distance() != before;) {
    before = distance();
    drag(centre, centre - engine::Vec2(std::copysign(kWithinReach, before), 0));
  }
  tap(*flag->find("btnMapFlag"));
  advance(1);
}

}  // namespace support
