#pragma once

#include "engine/scene/Node.h"

namespace client {

// Replaces what the holder shows by a ranked player's head of that width, or by nothing for an unknown
// avatar.
void showRankingHead(engine::Node& holder, int avatar, float width, engine::Vec2 position = {});

}  // namespace client
