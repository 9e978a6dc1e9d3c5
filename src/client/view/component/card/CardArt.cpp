/*
 * Swaps a sprite's picture by resource id, testing the looked-up frame first so that an empty one
 * never reaches setFrame.
 */
#include "client/view/component/card/CardArt.h"

#include "client/manager/ResManager.h"
#include "engine/draw/Sprite.h"

namespace client::card_art {

void replace(engine::Sprite& sprite, int resourceId) {
  if (const engine::SpriteFrame frame = _resFrame(resourceId)) sprite.setFrame(frame);
}

}  // namespace client::card_art
