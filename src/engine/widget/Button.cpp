/*
 * Turns touches into signals and picks the look that matches the button's state. Setters and touch
 * handlers change flags such as `_enabled`, `_pressed` and `_selected`, and `showFace` derives
 * from them what is visible, so a change of state has to end there. A look holds a child node or a
 * picture; a picture becomes `_shownPicture`, which `draw` renders. A touch runs from
 * `onTouchBegan` to its end or cancellation, with `_isRefusing` marking one that is held on a
 * disabled button.
 */
#include "engine/widget/Button.h"

#include <algorithm>

#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/Label.h"
#include "engine/widget/Menu.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr Color kPressedTint{205, 205, 205};
constexpr float kCaptionShare = 0.86f;
constexpr int kDisabledCaptionOpacity = 170;
constexpr int kFaceZ = -1000;

}  // namespace

Button::Button(SpriteFrame normal, SpriteFrame pressed, SpriteFrame disabled)
    : Widget({}, {.priority = kDefaultPriority, .swallows = true}) {
  setAnchor(anchor::kCenter);
  setPictures(std::move(normal), std::move(pressed), std::move(disabled));
}

void Button::setPictures(SpriteFrame normal, SpriteFrame pressed, SpriteFrame disabled) {
  setPicture(Face::Normal, std::move(normal));
  setPicture(Face::Pressed, std::move(pressed));
  setPicture(Face::Disabled, std::move(disabled));
}

void Button::setPicture(Face face, SpriteFrame picture) { setLook(face, {.picture = std::move(picture)}); }

void Button::setLook(Face face, Look look) {
  Look& held = _faces[static_cast<size_t>(face)];
  if (held.node) held.node->removeFromParent();
  held = std::move(look);
  if (held.node) addChild(held.node, kFaceZ);
  if (face == Face::Normal && held) {
    // A button still at its natural size takes that of the new face: 80x40 becomes 100x50. One
    // that was set to 120x40 stays so, and just the natural size is updated.
    const bool followsFace = size() == std::exchange(_naturalSize, held.size());
    if (followsFace) setSize(_naturalSize);
  }
  showFace();
}

void Button::setSliced(bool sliced) {
  _sliced = sliced;
  showFace();
}

Label& Button::caption() {
  if (!_caption) {
    _caption = make<Label>();
    addChild(_caption, 1);
    fitCaption();
    showFace();
  }
  return *_caption;
}

void Button::setText(std::string text) { caption().setText(std::move(text)); }

void Button::setEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled) showFace();
}

void Button::setSelected(bool selected) {
  if (std::exchange(_selected, selected) != selected) showFace();
}

void Button::setPressed(bool pressed) {
  if (std::exchange(_pressed, pressed) != pressed) showFace();
}

void Button::setTouchPriority(int priority) {
  _hasOwnPriority = true;
  Widget::setTouchPriority(priority);
}

Menu* Button::menu() const { return dynamic_cast<Menu*>(parent()); }

bool Button::takesTouches() const {
  return _enabled && isVisibleInTree() && (!menu() || menu()->isTouchEnabled());
}

bool Button::onTouchBegan(const Touch&) {
  if (!takesTouches()) {
    // Claims the touch though nothing gets pressed, because `refused` is emitted when a touch held
    // this way ends.
    _isRefusing = !_enabled && !refused.empty() && isVisibleInTree() && (!menu() || menu()->isTouchEnabled());
    return _isRefusing;
  }
  setPressed(true);
  touchedDown.emit(*this);
  return true;
}

// Sliding off the button lifts it, and sliding back presses it again.
void Button::onTouchMoved(const Touch& touch) { setPressed(takesTouches() && isHit(*this, touch.location)); }

void Button::onTouchEnded(const Touch& touch) {
  if (_isRefusing) {
    _isRefusing = false;
    if (isHit(*this, touch.location)) refused.emit(*this);
    return;
  }
  // Read before `onTouchCancelled` clears the flag. That call also emits `released`, and what its
  // listeners do to the button no longer changes whether this is a tap.
  const bool isTap = _pressed && takesTouches();
  onTouchCancelled();
  if (isTap) tapped.emit(*this);
}

void Button::onTouchCancelled() {
  _isRefusing = false;
  setPressed(false);
  released.emit(*this);
}

void Button::onEnter() {
  // Calls the base version, as the button's own would mark the menu's priority as chosen by hand
  // and keep it under another menu.
  if (menu() && !_hasOwnPriority) Widget::setTouchPriority(menu()->touchPriority());
}

void Button::onResize() {
  if (_caption) fitCaption();
  showFace();
}

// The caption keeps its offset from the centre.
void Button::fitCaption() {
  // When the width grows from 100 to 140 the centre moves from 50 to 70, and the caption 20 to the
  // right. At the first call the old area is still empty, so the caption moves by half the
  // button's size.
  _caption->setPosition(_caption->position() + size().center() -
                        std::exchange(_captionArea, size()).center());
  _caption->setMaxWidth(size().width * kCaptionShare);
}

void Button::showFace() {
  // Disabled outranks pressed and selected.
  const Face wanted = !_enabled ? Face::Disabled : _pressed || _selected ? Face::Pressed : Face::Normal;
  const bool hasOwnLook = static_cast<bool>(_faces[static_cast<size_t>(wanted)]);
  const Look& shown = _faces[static_cast<size_t>(hasOwnLook ? wanted : Face::Normal)];
  const bool gray = wanted == Face::Disabled && !hasOwnLook;

  for (const Look& look : _faces) {
    if (!look.node) continue;
    // When the shown look is a picture, `shown.node` is null and this hides every node.
    look.node->setVisible(look.node == shown.node);
    // Works from the bounding box, so a node is centred whatever its anchor.
    look.node->setPosition(look.node->position() + size().center() - look.node->boundingBox().center());
  }
  // Set both ways, since the normal face's node may also stand in for the disabled one and has to
  // lose its grey again.
  if (auto* sprite = dynamic_cast<Sprite*>(shown.node.get())) sprite->setGray(gray);
  _shownPicture = shown.picture ? nodeFor(shown.picture, gray) : nullptr;
  if (_shownPicture && wanted == Face::Pressed && !hasOwnLook) _shownPicture->setColor(kPressedTint);
  if (_caption) _caption->setOpacity(_enabled ? 255 : kDisabledCaptionOpacity);
  // The picture is drawn by the button, not as a child.
  changed();
}

NodePtr Button::nodeFor(const SpriteFrame& picture, bool gray) const {
  const auto centred = [&](auto node, Size extent) -> NodePtr {
    node->setGray(gray);
    node->setSize(extent);
    node->setPosition(size().center());
    return node;
  };
  // At the natural size a pressed or disabled picture keeps its own extent, even if it differs
  // from the normal one. At another size the picture is made to fill the button.
  if (size() == _naturalSize) return centred(make<Sprite>(picture), picture.size());
  return _sliced ? centred(make<NineSlice>(picture), size()) : centred(make<Sprite>(picture), size());
}

void Button::drawBranch(Canvas& canvas) const {
  const Canvas::Scope scope(canvas);
  // A selected button wears the pressed face but does not dip.
  if (_pressed) {
    // The shift keeps the centre in place: a width of 100 shrinks to 95 and moves by 2.5, to lie
    // between 2.5 and 97.5.
    canvas.transform(Transform::translation(size().center() * (1 - kPressedScale)) *
                     Transform::scaling(kPressedScale, kPressedScale));
  }
  Widget::drawBranch(canvas);
}

void Button::draw(Canvas& canvas) const {
  if (_shownPicture) _shownPicture->render(canvas);
}

bool offersATap(const Node& branch, const Rect& screen) {
  if (!branch.isVisible()) return false;
  if (const auto* button = dynamic_cast<const Button*>(&branch); button && button->takesTouches()) {
    const Vec2 middle = button->worldBounds().center();
    if (screen.contains(middle) && isHit(*button, middle) &&
        TouchDispatcher::Instance().wouldReach(*button, middle))
      return true;
  }
  // A button that fails the test does not end the search; its children are tried as well.
  return std::ranges::any_of(branch.children(),
                             [&](const auto& child) { return offersATap(*child, screen); });
}

}  // namespace engine
