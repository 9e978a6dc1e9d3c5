#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre: `add<Sprite>("#frame.png")`, `add<Sprite>("img/file.png")`.
// It has its picture's size; `setSize` stretches it.
class Sprite : public Node {
public:
  explicit Sprite(SpriteFrame frame = {});

  const SpriteFrame& frame() const { return _frame; }
  // Takes the new picture's size.
  void setFrame(SpriteFrame frame);
  // Shows only this part of the picture, measured from its top left corner, and takes the part's size.
  void setTextureRect(const Rect& area);
  // Draws the same areas from another texture of the same size in points, such as a sharper twin of its
  // sheet, and keeps its size.
  void setTexture(std::shared_ptr<Texture> texture);

  // These mirror the picture but not the children.
  bool isFlippedX() const { return _paint.flipX; }
  bool isFlippedY() const { return _paint.flipY; }
  void setFlipX(bool flip) { change(_paint.flipX, flip); }
  void setFlipY(bool flip) { change(_paint.flipY, flip); }
  bool isGray() const { return _paint.gray; }
  void setGray(bool gray) { change(_paint.gray, gray); }
  void setBlend(Blend blend) { change(_paint.blend, blend); }

protected:
  void draw(Canvas& canvas) const override;

private:
  SpriteFrame _frame;
  SpriteFrame _shown;
  Paint _paint;
};

}  // namespace engine
