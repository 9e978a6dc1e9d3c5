#pragma once

#include "base/Weak.h"
#include "engine/scene/Node.h"
#include "schema/AllConfig.h"

namespace client {

// A battlefield's ground, and the weather that drifts above the whole screen.
class BattleBackdrop {
public:
  void show(engine::Node& screen, const cfg::BattleThemeConfig& theme);
  void removeWeather();

private:
  base::Weak<engine::Node> _weather;
};

}  // namespace client
