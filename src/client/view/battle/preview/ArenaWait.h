#pragma once

#include "base/Weak.h"
#include "engine/scene/Node.h"

namespace client {

class ArenaFightInfo;
class ArenaOverlay;
class BattleView;

// The opponent's half in the real-time arena: a cloud while they are late, and the overlay once they are
// known.
class ArenaWait {
public:
  explicit ArenaWait(BattleView& screen) : _screen(screen) {}

  void showCloud(bool selfIsAttacker);
  void removeCloud();

  void showOpponent(const ArenaFightInfo& opponent, bool selfIsAttacker);
  ArenaOverlay* overlay() const;
  void removeOverlay();

private:
  BattleView& _screen;
  base::Weak<engine::Node> _cloud;
  base::Weak<ArenaOverlay> _overlay;
};

}  // namespace client
