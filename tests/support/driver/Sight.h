#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// What a player can see of the running scene.
namespace support::sight {

using NodeTest = std::function<bool(const engine::Node&)>;

// A point of the screen at which the node shows; none when it is hidden, off the screen or clipped away.
// A node without a size, such as the holder of an icon, shows where its children do.
std::optional<engine::Vec2> spotOn(const engine::Node& node);

// The nodes that show and pass the test, in drawing order.
std::vector<engine::Node*> shownNodes(const NodeTest& test);

// Of those, the one that a player would mean, the topmost, comes first. Where that lies in a list, the list's
// others follow in reading order.
std::vector<engine::Node*> byProminence(const NodeTest& test);

bool isDrawnAbove(const engine::Node& upper, const engine::Node& lower);

// Empty for a node that is no text, or has faded out.
std::string textOf(const engine::Node& node);

// Its class and its place in the tree, for a failure's message.
std::string describe(const engine::Node& node);

// The node itself or its nearest ancestor of that class.
template <class T>
const T* enclosing(const engine::Node* node) {
  while (node && !dynamic_cast<const T*>(node)) node = node->parent();
  return static_cast<const T*>(node);
}

}  // namespace support::sight
