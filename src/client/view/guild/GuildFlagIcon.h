#pragma once

#include "engine/scene/Node.h"

namespace client {

// A guild's flag by its number: the pole with the cloth, the border and the emblem stacked on it.
engine::NodePtr makeGuildFlagIcon(int flagNumber, float scale);

}  // namespace client
