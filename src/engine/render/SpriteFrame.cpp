/*
 * Builds a frame from a whole texture or from a name, whose first character picks the shared cache
 * to ask.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame::SpriteFrame(TexturePtr whole) : texture(std::move(whole)) {
  // A null texture has no size to ask for, so the frame stays empty.
  if (texture) rect = {Vec2(), texture->size()};
}

SpriteFrame::SpriteFrame(std::string_view name) {
  // The mark is cut off: "#a.png" is looked up as "a.png".
  if (name.starts_with('#')) {
    *this = FrameCache::Instance().frame(name.substr(1));
  } else if (!name.empty()) {
    *this = TextureCache::Instance().load(name);
  }
}

}  // namespace engine
