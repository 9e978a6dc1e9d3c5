#include "engine/draw/Sprite.h"

namespace engine {

Sprite::Sprite(SpriteFrame frame) {
  setAnchor(anchor::kCenter);
  setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
  // Frame by frame animations set the frame they show again on most ticks.
  if (_frame != frame || _shown != frame) changed();
  _shown = _frame = std::move(frame);
  setSize(_frame.size());
}

void Sprite::setTextureRect(const Rect& area) {
  _shown = _frame.part(area.intersection({Vec2(), _frame.size()}));
  changed();
  setSize(_shown.size());
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
  _shown.texture = texture;
  _frame.texture = std::move(texture);
  changed();
}

void Sprite::draw(Canvas& canvas) const { canvas.draw(_shown, localBounds(), _paint); }

}  // namespace engine
