#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "base/Signal.h"
#include "engine/action/Action.h"
#include "engine/action/Task.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Canvas;
class Node;
struct KeptDrawing;
class RunningAction;
using NodePtr = std::shared_ptr<Node>;

// Makes a node that has no parent yet.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

// One element of the scene's tree. It owns its children, and lives until the frame ends once it is removed.
class Node : public base::Owner, public std::enable_shared_from_this<Node> {
public:
  static constexpr int kNoTag = -1;

  Node();
  explicit Node(Size size);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // --- The tree. Children are drawn by z, then in the order they came; those below 0 lie behind their
  // parent.

  // Makes a child.
  template <class T = Node, class... Args>
  T* add(Args&&... args) {
    return addChild(make<T>(std::forward<Args>(args)...));
  }
  // Adds a node, taking it from its former parent without clean-up. It keeps its z and tag unless they are
  // given.
  template <class T>
  T* addChild(const std::shared_ptr<T>& child, std::optional<int> z = {}, std::optional<int> tag = {}) {
    return addChild(child.get(), z, tag);
  }
  template <class T>
  T* addChild(T* child, std::optional<int> z = {}, std::optional<int> tag = {}) {
    adopt(child, z, tag);
    return child;
  }
  // Leaves the stage and cleans up: the actions, timers and tasks of the whole branch end.
  void removeFromParent();
  // Leaves the stage without clean-up: everything goes on where it was when the node is added again.
  NodePtr detach();
  void removeAllChildren();
  void removeChildByTag(int tag);

  Node* parent() const { return _parent; }
  // In drawing order. Copy the list before a loop that adds or removes.
  const std::vector<NodePtr>& children() const { return _children; }
  Node* childByTag(int tag) const;
  Node* childByName(std::string_view name) const;
  // The first descendant of that name, depth first.
  Node* find(std::string_view name) const;
  template <class T>
  T* find(std::string_view name) const {
    return dynamic_cast<T*>(find(name));
  }
  // Whether this is `ancestor` or lies below it.
  bool isWithin(const Node& ancestor) const;
  // Whether it is part of the running scene.
  bool isOnStage() const { return _onStage; }

  int zOrder() const { return _z; }
  // Also brings it in front of its siblings of that z.
  void setZOrder(int z);
  int tag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }
  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }

  // --- Place. A node's own space has its origin at the lower left corner of its size, wherever the anchor
  // is.

  // Where the anchor stands in the parent's space.
  Vec2 position() const { return _position; }
  void setPosition(Vec2 position) { change(_position, position); }
  void setPosition(float x, float y) { change(_position, {x, y}); }
  void setPositionX(float x) { change(_position.x, x); }
  void setPositionY(float y) { change(_position.y, y); }
  Size size() const { return _size; }
  void setSize(Size size);
  // The point that it scales and turns about, as fractions of its size: (0, 0) for a plain node.
  Vec2 anchor() const { return _anchor; }
  void setAnchor(Vec2 anchor) { change(_anchor, anchor); }
  // While set, the position places the lower left corner; the anchor is still the pivot.
  bool ignoresAnchor() const { return _ignoresAnchor; }
  void setIgnoreAnchor(bool ignore) { change(_ignoresAnchor, ignore); }
  float scaleX() const { return _scale.x; }
  float scaleY() const { return _scale.y; }
  void setScale(float scale) { change(_scale, {scale, scale}); }
  void setScale(float x, float y) { change(_scale, {x, y}); }
  void setScaleX(float x) { change(_scale.x, x); }
  void setScaleY(float y) { change(_scale.y, y); }
  // Degrees, clockwise.
  float rotation() const { return _rotation; }
  void setRotation(float degrees) { change(_rotation, degrees); }
  // Degrees: x leans the top to the right, y lifts the right side.
  Vec2 skew() const { return _skew; }
  void setSkew(Vec2 degrees) { change(_skew, degrees); }
  // Degrees about the vertical axis through its middle, as a card is turned over; at 90 it stands edge-on.
  float flipAngle() const { return _flipAngle; }
  void setFlipAngle(float degrees) { change(_flipAngle, degrees); }

  Transform toParentTransform() const;
  Transform toWorldTransform() const;
  Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
  Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
  // Its own box: in its own space, in its parent's, and on the screen.
  Rect localBounds() const { return {Vec2(), _size}; }
  Rect boundingBox() const { return toParentTransform().bounds(localBounds()); }
  Rect worldBounds() const { return toWorldTransform().bounds(localBounds()); }
  bool containsWorldPoint(Vec2 world) const { return localBounds().contains(toLocal(world)); }

  // --- Looks.

  bool isVisible() const { return _visible; }
  void setVisible(bool visible) { change(_visible, visible); }
  // Whether it and all its ancestors are visible.
  bool isVisibleInTree() const;
  // From 0 to 255. It reaches the children unless cascading is switched off.
  int opacity() const { return _tint.a; }
  void setOpacity(int opacity) { change(_tint, _tint.withAlpha(opacity)); }
  void setCascadeOpacity(bool cascade) { change(_cascadesOpacity, cascade); }
  // Multiplies what it draws. It reaches the children only when cascading is switched on.
  Color color() const { return _tint.withAlpha(255); }
  void setColor(Color color) { change(_tint, color.withAlpha(_tint.a)); }
  void setCascadeColor(bool cascade) { change(_cascadesColor, cascade); }
  // While set, nothing of the branch is drawn outside the node's box.
  bool isClipping() const { return _clipping; }
  void setClipping(bool clipping) { change(_clipping, clipping); }
  // Whether it or an ancestor cuts that point of the screen away.
  bool isClippedAt(Vec2 world) const;
  // Draws the branch; the canvas is in the parent's space.
  void render(Canvas& canvas) const;

  // --- Time. All of it follows the time scale, pauses off stage and ends at clean-up. See action/Actions.h.

  void run(Action action, int tag = kNoTag);
  void stopAction(int tag);
  // Leaves timers, waits and tasks alone.
  void stopAllActions();
  bool hasActions() const;
  bool hasAction(int tag) const;

  // A callback may take the seconds that have passed. A delay of 0 fires in the next frame.
  template <class Function>
  Timer scheduleOnce(double seconds, Function callback) {
    return bind(scheduler().after(seconds, {this, std::move(callback)}), _timers);
  }
  template <class Function>
  Timer schedule(double interval, Function callback) {
    return bind(scheduler().every(interval, {this, std::move(callback)}), _timers);
  }
  template <class Function>
  Timer scheduleEachFrame(Function callback) {
    return schedule(0, std::move(callback));
  }
  void unscheduleAll();

  // `co_await node->wait(0.2)`. A wait on a node that is cleaned up never ends.
  Wait wait(double seconds);
  // Runs the action; the wait ends when the action does, or is stopped.
  Wait play(Action action, int tag = kNoTag);
  // Starts a coroutine and owns it until it ends or the node is cleaned up.
  void startTask(Task<> task);

  // --- Events, for others. Each follows the matching hook below.

  base::Signal<> entered;
  base::Signal<> exited;
  base::Signal<> cleanedUp;

protected:
  // A parent enters before its children and exits after them. An override need not call these.
  virtual void onEnter() {}
  virtual void onEnterTransitionFinish() {}
  virtual void onExitTransitionStart() {}
  virtual void onExit() {}
  virtual void onCleanup() {}
  virtual void onResize() {}
  // Draws the node alone, in its own space; its colour and opacity are already on the canvas.
  virtual void draw(Canvas&) const {}
  // What the branch draws may have changed: anything that draw or drawBranch reads, beyond what the node's
  // own setters change, must say so, or a branch that seems unchanged is drawn as it was.
  void changed();
  // Sets a field that drawing reads, and says so when it changes.
  template <class T>
  void change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    changed();
  }
  // Whether what it draws changes only as its setters and changed() say. Those that change by themselves, or
  // draw through a canvas of their own, say no, and no branch that holds them is kept.
  virtual bool keepsDrawing() const { return true; }
  // Draws the node between its children, in its own space.
  virtual void drawBranch(Canvas& canvas) const;

private:
  friend class Director;

  void adopt(Node* child, std::optional<int> z, std::optional<int> tag);
  void insertChild(NodePtr child);
  NodePtr takeChild(const Node& child);
  void forEachChild(void (Node::*visit)());
  void enterStage();
  void finishTransition();
  void exitStage();
  void cleanUp();
  Timer bind(Timer timer, std::vector<Timer>& list);
  void startAction(Action action, int tag, std::function<void()> onEnd);
  void stopActionsIf(const std::function<bool(const RunningAction&)>& matches);
  void setTimePaused(bool paused);
  void endTime();
  void renderAfresh(Canvas& canvas) const;
  void forgetKeptDrawings();

  Node* _parent = nullptr;
  std::vector<NodePtr> _children;
  std::vector<std::shared_ptr<RunningAction>> _actions;
  std::vector<Timer> _timers;
  std::vector<Timer> _waits;
  std::vector<Task<>> _tasks;
  std::string _name;
  int _z = 0;
  int _tag = kNoTag;
  Vec2 _position;
  Size _size;
  Vec2 _anchor;
  Vec2 _scale{1, 1};
  Vec2 _skew;
  float _rotation = 0;
  float _flipAngle = 0;
  Color _tint;
  bool _ignoresAnchor = false;
  bool _visible = true;
  bool _cascadesOpacity = true;
  bool _cascadesColor = false;
  bool _clipping = false;
  bool _onStage = false;
  bool _settled = false;
  // Whether the branch may draw otherwise than when it was last drawn, and what it drew then.
  mutable bool _hasChanged = true;
  mutable uint64_t _changedIn = 0;
  mutable std::unique_ptr<KeptDrawing> _kept;
};

}  // namespace engine
