#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Service.h"
#include "engine/scene/Geometry.h"

namespace engine {

// Where the characters of a .fnt file lie in its picture, in points from the top left corner.
struct BitmapFont {
  struct Character {
    Rect source;
    Vec2 offset;
    float advance = 0;
  };

  std::string picture;
  float lineHeight = 0;
  std::unordered_map<char32_t, Character> characters;
};

// Bitmap fonts by file name, each read once.
class BitmapFonts : public base::Service<BitmapFonts> {
public:
  // Logs an error and gives a font without characters when the file is missing or malformed.
  std::shared_ptr<const BitmapFont> load(const std::string& file);
  // Reads a font afresh. Throws base::FileError.
  static BitmapFont read(const std::string& file);

private:
  std::map<std::string, std::shared_ptr<const BitmapFont>> _fonts;
};

}  // namespace engine
