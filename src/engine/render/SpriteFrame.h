#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Geometry.h"

namespace engine {

class Texture;

// A part of a texture. Whoever holds one keeps the picture, even when its sheet is unloaded.
struct SpriteFrame {
  SpriteFrame() = default;
  SpriteFrame(std::shared_ptr<Texture> whole);
  SpriteFrame(std::shared_ptr<Texture> sheet, Rect area) : texture(std::move(sheet)), rect(area) {}
  // "#name.png" is a frame of a sheet, anything else a picture file. A missing one is logged and gives an
  // empty frame, as an empty name quietly does.
  SpriteFrame(std::string_view name);
  SpriteFrame(const std::string& name) : SpriteFrame(std::string_view(name)) {}
  SpriteFrame(const char* name) : SpriteFrame(std::string_view(name)) {}

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const SpriteFrame&) const = default;
  Size size() const { return rect.size(); }
  // `area` is measured from this frame's top left corner.
  SpriteFrame part(const Rect& area) const {
    return {texture, Rect(rect.origin() + area.origin(), area.size())};
  }

  std::shared_ptr<Texture> texture;
  // In points, from the texture's top left corner.
  Rect rect;
};

}  // namespace engine
