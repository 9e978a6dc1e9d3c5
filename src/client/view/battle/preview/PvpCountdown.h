#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace client {

// The seconds that are left for placing cards against another player. It stands in the scene itself, above
// every popup, and leaves with the node that it is given as its host.
class PvpCountdown : public engine::Node {
public:
  static PvpCountdown* showWith(engine::Node& host, int seconds, bool isMidScreen);

  PvpCountdown(int seconds, bool isMidScreen);

  void setSeconds(int seconds);
  void sayWaiting();
  // Out of the way of the card panel, and back.
  void makeRoom();
  void moveBack();

private:
  engine::Vec2 _home;
  engine::Label* _caption = nullptr;
  engine::Label* _count = nullptr;
};

}  // namespace client
