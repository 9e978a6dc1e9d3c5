#pragma once

#include "base/Weak.h"
#include "engine/scene/Node.h"
#include "schema/AllConfig.h"

namespace client {

// A battlefield's ground, and the weather that drifts above the whole screen.
class BattleBackdrop {
public:
  void show(engine::Node& screen, const cfg::BattleThemeConfig& theme);
  // The ground alone, at the screen's centre, with the sharp tiles that the close-up on a fallen leader
  // reads under it. Gives nothing for an id that is no picture file.
  static engine::Node* showGround(engine::Node& screen, int picture);
  void removeWeather();

private:
  base::Weak<engine::Node> _weather;
};

}  // namespace client
