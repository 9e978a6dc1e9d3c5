#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace client {

// The button that shows and changes the speed of replays. The choice lasts as long as the client runs.
class SpeedSwitch : public engine::Node {
public:
  static void applyChosenSpeed();

  // An ungated switch works before the player has reached the level for it.
  explicit SpeedSwitch(bool isUngated);

private:
  void onTap();
  void showSpeed();

  bool _isUngated;
  std::array<engine::Node*, 3> _buttons{};
};

}  // namespace client
