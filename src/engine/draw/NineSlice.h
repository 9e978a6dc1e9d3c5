#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// The widths of a picture's borders, in points.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// A picture that takes any size while its corners keep theirs. Anchored at its centre.
class NineSlice : public Node {
public:
  // Without a size it has the picture's.
  explicit NineSlice(SpriteFrame frame = {}, Size size = {});

  const SpriteFrame& frame() const { return _frame; }
  // Keeps the node's size, if it has one.
  void setFrame(SpriteFrame frame);
  // Without them, each border is a third of the picture.
  void setInsets(Insets insets) {
    _insets = insets;
    changed();
  }
  void setGray(bool gray) { change(_gray, gray); }

protected:
  void draw(Canvas& canvas) const override;

private:
  SpriteFrame _frame;
  std::optional<Insets> _insets;
  bool _gray = false;
};

}  // namespace engine
