// Where a node stands, and how its branch is drawn.
#include <cmath>
#include <utility>

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// How far a turning card's near edge dips, which makes the turn read as depth.
constexpr float kFlipTilt = 0.2f;

// The first entry squeezes the width by the cosine and the second lets the edges dip. At 60
// degrees the width is halved and the dip is 0.2 * 0.87 * 0.5, about 0.09; at 90 degrees both are
// 0 and the card stands edge-on.
Transform flipAbout(Vec2 middle, float degrees) {
  const float angle = toRadians(std::fmod(degrees, 360.f));
  const Transform turn{std::cos(angle), kFlipTilt * std::sin(angle) * std::cos(angle), 0, 1, 0, 0};
  return Transform::translation(middle) * turn * Transform::translation(-middle);
}

}  // namespace

void Node::setSize(Size size) {
  // The new size is stored before the comparison, and an equal one ends here, so onResize runs
  // only for a real difference.
  if (std::exchange(_size, size) == size) return;
  changed();
  onResize();
}

// A point goes through the skew first, then the scale, then the rotation, because the rightmost
// factor applies first.
Transform Node::toParentTransform() const {
  const Vec2 pivot = _size.at(_anchor);
  Transform shape = Transform::scaling(_scale.x, _scale.y);
  if (_rotation != 0) shape = Transform::rotation(_rotation) * shape;
  if (_skew != Vec2())
    shape = shape * Transform{1, std::tan(toRadians(_skew.y)), std::tan(toRadians(_skew.x)), 1};

  // Chosen so that the pivot lands on _position: with a pivot of (50, 20), a scale of 2 and a
  // position of (300, 200) the origin is (200, 160). This must come before tx and ty are set,
  // while shape still maps without an offset.
  const Vec2 origin = (_ignoresAnchor ? _position + pivot : _position) - shape.apply(pivot);
  shape.tx = origin.x;
  shape.ty = origin.y;
  // The flip applies before everything else, in the node's own coordinates, so it turns about the
  // centre wherever the anchor is.
  return _flipAngle == 0 ? shape : shape * flipAbout(_size.center(), _flipAngle);
}

Transform Node::toWorldTransform() const {
  return _parent ? _parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isVisibleInTree() const { return _visible && (!_parent || _parent->isVisibleInTree()); }

bool Node::isClippedAt(Vec2 world) const {
  return (_clipping && !worldBounds().contains(world)) || (_parent && _parent->isClippedAt(world));
}

void Node::changed() {
  const uint64_t drawing = Canvas::drawings();
  // A node already marked during this drawing ends the climb, since the call that marked it went
  // on to the parents too. Repeated changes between two drawings thus stay cheap.
  for (const Node* node = this; node && node->_changedIn != drawing; node = node->_parent) {
    node->_changedIn = drawing;
    node->_hasChanged = true;
    // What it holds would keep pictures alive that may not be shown again.
    if (node->_kept) node->_kept->drop();
  }
}

void Node::forgetKeptDrawings() {
  _kept.reset();
  for (const NodePtr& child : _children) child->forgetKeptDrawings();
}

void Node::render(Canvas& canvas) const {
  // Full transparency ends the branch only if children inherit it. Returning before the flag is
  // cleared keeps a hidden node's change for when it shows again.
  if (!_visible || (_tint.a == 0 && _cascadesOpacity)) return;
  if (canvas.drawsAfresh()) return renderAfresh(canvas);
  // Reads and clears the flag in one step, so a change made from here on counts for the next
  // drawing.
  const bool unchanged = !std::exchange(_hasChanged, false);
  if (unchanged && _kept && canvas.replay(*_kept)) return;
  const Canvas::Start start = canvas.start();
  if (!keepsDrawing()) canvas.refuseKeeping();
  renderAfresh(canvas);
  canvas.remember(_kept, start, unchanged);
}

void Node::renderAfresh(Canvas& canvas) const {
  const Canvas::Scope scope(canvas);
  canvas.transform(toParentTransform());
  // When clip gives false, neither the node nor its children are drawn.
  if (!_clipping || canvas.clip(localBounds())) drawBranch(canvas);
}

void Node::drawBranch(Canvas& canvas) const {
  const Color inherited = canvas.tint();
  const Color own = inherited * _tint;
  // Colour and opacity cascade separately: with only colour cascading, children get this node's
  // colour at the parent's alpha.
  const Color handedOn = (_cascadesColor ? own : inherited).withAlpha(_cascadesOpacity ? own.a : inherited.a);

  auto child = _children.begin();
  canvas.setTint(handedOn);
  // Relies on _children being ordered by _z: children below 0 go behind the node's own drawing,
  // and the loop after it goes on from the same iterator.
  for (; child != _children.end() && (*child)->_z < 0; ++child) (*child)->render(canvas);
  canvas.setTint(own);
  draw(canvas);
  canvas.setTint(handedOn);
  for (; child != _children.end(); ++child) (*child)->render(canvas);
}

}  // namespace engine
