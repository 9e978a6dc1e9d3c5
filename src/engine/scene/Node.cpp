// The tree and the stage. A node's place and looks are in NodeSpace.cpp, its time in NodeTime.cpp.
#include "engine/scene/Node.h"

#include "engine/render/Canvas.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Node::Node() = default;

Node::Node(Size size) : _size(size) {}

Node::~Node() {
  for (const auto& child : _children) child->_parent = nullptr;
}

void Node::adopt(Node* child, std::optional<int> z, std::optional<int> tag) {
  if (!child) return;
  if (isWithin(*child)) throw std::logic_error("a node cannot be added to itself or to its own branch");
  NodePtr held = child->weak_from_this().lock();
  if (!held) throw std::logic_error("a node cannot be given a parent before its constructor has ended");

  if (tag) child->_tag = *tag;
  if (child->_parent == this) return child->setZOrder(z.value_or(child->_z));
  while (child->_parent) child->detach();
  if (z) child->_z = *z;
  insertChild(held);
  child->enterStage();
  if (_settled) child->finishTransition();
}

void Node::insertChild(NodePtr child) {
  changed();
  child->_parent = this;
  const auto above = std::ranges::upper_bound(_children, child->_z, {}, &Node::_z);
  _children.insert(above, std::move(child));
}

NodePtr Node::takeChild(const Node& child) {
  const auto found = std::ranges::find(_children, &child, &NodePtr::get);
  NodePtr taken = std::move(*found);
  _children.erase(found);
  taken->_parent = nullptr;
  changed();
  return taken;
}

NodePtr Node::detach() {
  NodePtr self = weak_from_this().lock();
  if (!_parent) return self;
  const Node* former = _parent;
  if (auto* scheduler = Scheduler::find()) scheduler->keepUntilFrameEnd(self);
  exitStage();
  if (_parent == former) _parent->takeChild(*this);
  // A branch off the stage, such as a table's spare cell, would keep pictures alive that it may not show
  // again; added again, it is drawn from another place anyway.
  forgetKeptDrawings();
  return self;
}

void Node::removeFromParent() {
  if (!_parent) return;
  const NodePtr self = shared_from_this();
  const Node* former = _parent;
  exitStage();
  // An exit hook may have removed it already, or moved it.
  if (_parent != former) return;
  detach();
  cleanUp();
}

void Node::removeAllChildren() { forEachChild(&Node::removeFromParent); }

void Node::removeChildByTag(int tag) {
  if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::setZOrder(int z) {
  _z = z;
  if (Node* parent = _parent) parent->insertChild(parent->takeChild(*this));
}

Node* Node::childByTag(int tag) const {
  const auto found = std::ranges::find(_children, tag, &Node::_tag);
  return found == _children.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
  const auto found = std::ranges::find(_children, name, &Node::_name);
  return found == _children.end() ? nullptr : found->get();
}

Node* Node::find(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (Node* found = child->find(name)) return found;
  }
  return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

// Any hook may change the list, so it is walked in a copy.
void Node::forEachChild(void (Node::*visit)()) {
  for (const auto& child : std::vector(_children)) {
    if (child->_parent == this) (child.get()->*visit)();
  }
}

void Node::enterStage() {
  if (_onStage || (_parent && !_parent->_onStage)) return;
  _onStage = true;
  setTimePaused(false);
  base::guarded([this] { onEnter(); });
  if (_onStage) entered.emit();
  forEachChild(&Node::enterStage);
}

void Node::finishTransition() {
  if (!_onStage || std::exchange(_settled, true)) return;
  base::guarded([this] { onEnterTransitionFinish(); });
  forEachChild(&Node::finishTransition);
}

void Node::exitStage() {
  if (!std::exchange(_onStage, false)) return;
  _settled = false;
  setTimePaused(true);
  base::guarded([this] { onExitTransitionStart(); });
  forEachChild(&Node::exitStage);
  base::guarded([this] { onExit(); });
  exited.emit();
}

void Node::cleanUp() {
  exitStage();  // Still due when a sibling's exit hook removed their parent.
  forEachChild(&Node::cleanUp);
  endTime();
  base::guarded([this] { onCleanup(); });
  cleanedUp.emit();
}

}  // namespace engine
