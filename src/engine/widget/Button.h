#pragma once

#include <array>

#include "engine/render/SpriteFrame.h"
#include "engine/widget/Widget.h"

namespace engine {

class Label;
class Menu;

// A button, alone or as the item of a Menu, anchored at its centre. It dips while it is pressed; without
// faces for those states it also darkens, and turns grey when disabled.
class Button : public Widget {
public:
  enum class Face { Normal, Pressed, Disabled };
  static constexpr int kDefaultPriority = -128;

  // It has the size of its normal face until `setSize` gives it another, to which pictures are nine-sliced.
  explicit Button(SpriteFrame normal = {}, SpriteFrame pressed = {}, SpriteFrame disabled = {});

  void setPictures(SpriteFrame normal, SpriteFrame pressed = {}, SpriteFrame disabled = {});
  const SpriteFrame& picture(Face face) const { return _faces[static_cast<size_t>(face)].picture; }
  void setPicture(Face face, SpriteFrame picture);
  // False scales the pictures to the button's size instead.
  void setSliced(bool sliced);

  // Made when first asked for; it shrinks to stay inside the button.
  Label& caption();
  void setText(std::string text);

  bool isEnabled() const { return _enabled; }
  void setEnabled(bool enabled);
  // Enabled, shown, and not in a menu whose touches are off.
  bool takesTouches() const;
  // Keeps the pressed face up, as on a chosen tab.
  bool isSelected() const { return _selected; }
  void setSelected(bool selected);
  bool isPressed() const { return _pressed; }

  void setTouchPriority(int priority) override;

  base::Signal<Button&> touchedDown;
  // The finger was lifted on the button.
  base::Signal<Button&> tapped;
  // The touch is over, wherever and however it ended; before `tapped`.
  base::Signal<Button&> released;
  // The finger was lifted on the button while it was disabled, for a screen that says why not. A disabled
  // button that nobody hears this way lets its touches through.
  base::Signal<Button&> refused;

protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled() override;
  void onEnter() override;
  void onResize() override;
  void draw(Canvas& canvas) const override;
  void drawBranch(Canvas& canvas) const override;

private:
  struct Look {
    SpriteFrame picture;
    NodePtr node;

    explicit operator bool() const { return picture || node; }
    Size size() const { return node ? node->boundingBox().size() : picture.size(); }
  };

  Menu* menu() const;
  void setPressed(bool pressed);
  void setLook(Face face, Look look);
  void showFace();
  NodePtr nodeFor(const SpriteFrame& picture, bool gray) const;
  void fitCaption();

  std::array<Look, 3> _faces;
  NodePtr _shownPicture;
  bool _isRefusing = false;
  std::shared_ptr<Label> _caption;
  Size _naturalSize;
  Size _captionArea;
  bool _sliced = true;
  bool _enabled = true;
  bool _selected = false;
  bool _pressed = false;
  bool _hasOwnPriority = false;
};

// Whether a button in the branch would take a tap at its middle: it takes touches, shows there on the screen,
// and nothing lies over it that would keep the touch.
bool offersATap(const Node& branch, const Rect& screen);

}  // namespace engine
