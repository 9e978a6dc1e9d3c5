#pragma once

#include "engine/scene/Node.h"

namespace client {

class ScenarioStage;
struct SweepLoot;

// The result of one sweep, as a row of the sweep popup. Without gains it is only its top line.
class AutoFightDropItem : public engine::Node {
public:
  AutoFightDropItem(const ScenarioStage& stage, const SweepLoot& loot, int index, int touchPriority);
};

}  // namespace client
