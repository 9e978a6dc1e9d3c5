#pragma once

#include "engine/widget/Widget.h"

namespace engine {

enum class Direction { Horizontal, Vertical, Both };

// A window, placed by its lower left corner, on a larger container that is dragged, flung or wheeled.
// The offset is the container's position: the top of a long text shows at the most negative y.
class ScrollView : public Widget {
public:
  explicit ScrollView(Size size, Direction direction = Direction::Vertical,
                      const NodePtr& container = nullptr);

  Direction direction() const { return _direction; }
  Node& container() const { return *_container; }
  // Both scroll to the start. The container's size is the area that scrolls.
  void setContainer(const NodePtr& container);
  void setContainerSize(Size size);

  // Whether it can be pulled past its ends, and springs back. On at first.
  void setBounce(bool bounce) { _bounces = bounce; }

  Vec2 offset() const { return _container->position(); }
  // A container smaller than the window rests at its top left corner.
  Vec2 minOffset() const;
  Vec2 maxOffset() const;
  // These stay within the ends, and stop a fling.
  void setOffset(Vec2 offset);
  void glideTo(Vec2 offset, double seconds);
  void scrollToStart();

  // Being dragged, flung or gliding.
  bool isMoving() const;

  base::Signal<> scrolled;
  // A turn of the wheel counts as a drag.
  base::Signal<> dragBegan;
  base::Signal<> dragEnded;

protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch&) override { endDrag(); }
  void onTouchCancelled() override { endDrag(); }
  void onResize() override { setOffset(offset()); }

  // Before `scrolled`.
  virtual void onScroll() {}
  virtual bool startsAtTop() const { return true; }
  float speed() const { return _velocity.length(); }

private:
  Vec2 alongAxes(Vec2 vector) const;
  Vec2 clamped(Vec2 offset) const;
  void moveTo(Vec2 offset);
  void stop();
  void beginDrag();
  void endDrag();
  void advance(float dt);
  void coast(float dt);
  bool turnWheel(float notches);

  Direction _direction;
  NodePtr _container;
  Timer _ticker;
  Vec2 _velocity;
  Vec2 _draggedThisFrame;
  bool _bounces = true;
  bool _dragging = false;
};

}  // namespace engine
