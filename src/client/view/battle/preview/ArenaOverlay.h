#pragma once

#include <memory>

#include "base/Service.h"
#include "engine/scene/Node.h"

namespace client {

class ArenaFightInfo;
class BattleView;

// What shows the opponent of a real-time arena fight, above the battle screen. It removes the screen's
// waiting cloud as it enters, and itself when it has left.
class ArenaOverlay : public engine::Node {
public:
  virtual void updateView(const ArenaFightInfo& opponent) = 0;
  virtual void playLeave() = 0;
};

// Lives as long as the arena's screens are there to make an overlay.
class ArenaOverlayMaker : public base::Service<ArenaOverlayMaker> {
public:
  virtual ~ArenaOverlayMaker() = default;

  virtual std::shared_ptr<ArenaOverlay> make(BattleView& screen, bool selfIsAttacker) = 0;
};

}  // namespace client
