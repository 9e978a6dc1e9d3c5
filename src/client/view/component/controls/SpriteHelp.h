#pragma once

#include "engine/draw/Sprite.h"

// Small things that screens do to sprites.
namespace client {

// "#name.png" is a frame, anything else a file. Empty, without an error, for a file that does not exist.
engine::SpriteFrame createSpriteFrame(const std::string& picture);
inline void changeSpriteImage(engine::Sprite& sprite, const std::string& picture) {
  sprite.setFrame(picture);
}

}  // namespace client
