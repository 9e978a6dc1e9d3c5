#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture of which only a share shows: a bar, or a clock face that fills from twelve. Anchored at its
// centre.
class ProgressTimer : public Node {
public:
  enum class Kind { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

  explicit ProgressTimer(SpriteFrame frame = {}, Kind kind = Kind::LeftToRight);

  const SpriteFrame& frame() const { return _frame; }
  // Takes the new picture's size.
  void setFrame(SpriteFrame frame);
  // From 0, where it starts, to 100.
  float percentage() const { return _percentage; }
  void setPercentage(float percentage);

protected:
  void draw(Canvas& canvas) const override;

private:
  void drawBar(Canvas& canvas) const;
  void cutSector();

  SpriteFrame _frame;
  SpriteFrame _sector;
  Kind _kind;
  float _percentage = 0;
};

}  // namespace engine
