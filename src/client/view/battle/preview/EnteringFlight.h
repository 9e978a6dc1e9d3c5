#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace client {

class BattleCardView;

// The player's cards fly in from below, one after another, and turn into their tokens. The leader lands last.
class EnteringFlight : public engine::Node {
public:
  // The tokens are hidden until their cards land.
  explicit EnteringFlight(std::vector<BattleCardView*> tokens);

  base::Signal<> landed;

private:
  void fly(BattleCardView& token, double delaySeconds);
  void land(BattleCardView& token);
  void finish();

  std::vector<BattleCardView*> _tokens;
};

}  // namespace client
