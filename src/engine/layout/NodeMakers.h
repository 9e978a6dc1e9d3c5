#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Properties;

// The node that an element stands for, set up by the attributes that are special to its kind.
NodePtr makeNode(Properties& properties);

// Applies the attributes that every element takes for its place and looks.
void placeNode(Node& node, Properties& properties, bool isRoot = false);

}  // namespace engine
