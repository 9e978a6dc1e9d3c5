#pragma once

#include "engine/draw/Sprite.h"

// Small things that screens do to sprites and their siblings.
namespace client {

// "#name.png" is a frame, anything else a file. Empty, without an error, for a file that does not exist.
engine::SpriteFrame createSpriteFrame(const std::string& picture);
inline void changeSpriteImage(engine::Sprite& sprite, const std::string& picture) {
  sprite.setFrame(picture);
}
inline void changeSpriteObj(engine::Sprite& sprite, const engine::Sprite& other) {
  sprite.setFrame(other.frame());
}

// A sprite that is not enabled is grey.
inline void UI_SetEnable(engine::Sprite& sprite, bool enabled) { sprite.setGray(!enabled); }
inline bool UI_IsEnable(const engine::Sprite& sprite) { return !sprite.isGray(); }

// Visits the node's children in order, until `match` gives true for one with the tag. Gives that child, or
// null.
engine::Node* executeByTag(const engine::Node& node, int tag, const std::function<bool(engine::Node&)>& match,
                           const std::function<void(engine::Node&)>& other = {});

}  // namespace client
