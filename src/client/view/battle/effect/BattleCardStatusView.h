#pragma once

#include "engine/scene/Node.h"

namespace client {

// One looping animation for each status of a card, however often it is added.
class BattleCardStatusView : public engine::Node {
public:
  void addStatus(int statusId);
  void removeStatus(int statusId);
};

}  // namespace client
