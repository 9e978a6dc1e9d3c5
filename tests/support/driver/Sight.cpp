/*
 * Works out which nodes of the running scene can be seen, where and in what order, by walking the
 * tree afresh on each call, so nothing is remembered between calls. One walk in drawing order
 * collects the candidates; a node then counts as shown only if some of its extent is left after
 * clipping. Prominence is that order reversed, with the items of a list rearranged by position.
 */
#include "support/driver/Sight.h"

#include <algorithm>

#include "base/TypeName.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextNode.h"
#include "engine/widget/ScrollView.h"

namespace support::sight {

using namespace engine;

namespace {

// Relies on the children being sorted by z-order: those before the first at 0 or more lie behind
// the parent. Children at -1, 0 and 2 give the order -1, parent, 0, 2. A hidden node drops its
// whole subtree.
void visitInDrawingOrder(Node& node, const std::function<void(Node&)>& visit) {
  if (!node.isVisible()) return;
  const auto inFront =
      std::ranges::find_if(node.children(), [](const auto& child) { return child->zOrder() >= 0; });
  for (auto child = node.children().begin(); child != inFront; ++child) visitInDrawingOrder(**child, visit);
  visit(node);
  for (auto child = inFront; child != node.children().end(); ++child) visitInDrawingOrder(**child, visit);
}

std::vector<Node*> visibleNodes(const NodeTest& test) {
  std::vector<Node*> nodes;
  Scene* scene = Director::Instance().runningScene();
  if (!scene) return nodes;
  visitInDrawingOrder(*scene, [&](Node& node) {
    if (test(node)) nodes.push_back(&node);
  });
  return nodes;
}

Rect extentOf(const Node& node) {
  if (!node.size().isEmpty()) return node.worldBounds();
  Rect extent;
  for (const NodePtr& child : node.children()) {
    if (child->isVisible()) extent = extent.united(extentOf(*child));
  }
  return extent;
}

}  // namespace

std::optional<Vec2> spotOn(const Node& node) {
  if (!node.isOnStage() || !node.isVisibleInTree()) return std::nullopt;
  Rect shown = extentOf(node).intersection({{}, screenSize()});
  // Starts at the node itself, so its own clipping counts too. The centre is taken of what is
  // left: an item half scrolled out of its list gets a spot in the visible half.
  for (const Node* outer = &node; outer; outer = outer->parent()) {
    if (outer->isClipping()) shown = shown.intersection(outer->worldBounds());
  }
  return shown.isEmpty() ? std::nullopt : std::optional(shown.center());
}

std::vector<Node*> shownNodes(const NodeTest& test) {
  return visibleNodes([&](const Node& node) { return test(node) && spotOn(node); });
}

std::vector<Node*> byProminence(const NodeTest& test) {
  std::vector<Node*> nodes = shownNodes(test);
  std::ranges::reverse(nodes);
  // Begins at the parent, so a scroll view that is itself the topmost match does not count as its
  // own list.
  const ScrollView* list = nodes.empty() ? nullptr : enclosing<ScrollView>(nodes.front()->parent());
  if (!list) return nodes;
  while (const auto* outer = enclosing<ScrollView>(list->parent())) list = outer;
  const auto others = std::ranges::stable_partition(nodes, [&](Node* node) { return node->isWithin(*list); });
  std::ranges::stable_sort(nodes.begin(), others.begin(), {}, [](Node* node) {
    const Vec2 middle = extentOf(*node).center();
    // Rounding puts cells of one row on equal terms: centres (300, 500.2) and (100, 499.8) both
    // give -500, so x decides and the second comes first.
    return std::pair(-std::lround(middle.y), middle.x);
  });
  return nodes;
}

bool isDrawnAbove(const Node& upper, const Node& lower) {
  // Asks only for visibility, so a node that is clipped or off the screen still takes part. The
  // same node passed twice is found once, which gives false.
  const auto both = visibleNodes([&](const Node& node) { return &node == &upper || &node == &lower; });
  return both.size() == 2 && both.back() == &upper;
}

std::string textOf(const Node& node) {
  const auto* label = dynamic_cast<const TextNode*>(&node);
  return label && label->opacity() > 0 ? label->shownText() : "";
}

std::string describe(const Node& node) {
  std::string text;
  // Stops before the root, which has no parent and is never named.
  for (const Node* step = &node; step && step->parent(); step = step->parent()) {
    const std::string type = base::typeName(typeid(*step));
    if (step != &node && type == "Node" && step->name().empty()) continue;
    text += (text.empty() ? "" : " in ") + type + (step->name().empty() ? "" : " '" + step->name() + "'");
  }
  return text;
}

}  // namespace support::sight
