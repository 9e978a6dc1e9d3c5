/*
 * Turns the text of a .fnt file into a table of character rectangles and keeps one shared font per
 * file name. Loading goes through a cache and falls back on an empty font, while reading parses
 * line by line and throws at the first bad value. Each line passes through one record, whose
 * lookups find fields by key, so their order in the line does not matter.
 */
#include "engine/text/BitmapFonts.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "base/Files.h"
#include "base/Log.h"

namespace engine {
namespace {

// A float holds whole numbers exactly up to 2^24, so this limit and every code below it survive
// the parsing as float.
constexpr float kLastCharacter = 0x10FFFF;
// Taller than any screen: a font that claims more is not one.
constexpr float kTallestLine = 1024;

// One line of a font file: a word, then `key=value` pairs.
struct Record {
  const std::string& file;
  std::string line;

  // The space before the key and the sign after it keep "x" from matching inside "xoffset=". The
  // view points into line and is valid only until the next line is read.
  std::string_view field(const std::string& key) const {
    const size_t at = line.find(" " + key + "=");
    if (at == line.npos)
      throw base::FileError(file, "no " + key + " in \"" + line + "\"", base::FileError::Fault::Incomplete);
    const auto value = std::string_view(line).substr(at + key.size() + 2);
    // A quoted value may contain blanks and runs to its closing quote; a bare one ends at the next
    // blank.
    return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1)
                                  : value.substr(0, value.find(' '));
  }

  // A character's code: a whole number within Unicode.
  char32_t character() const {
    const float id = number("id");
    // The floor test turns away fractions such as 65.5, which the cast would silently cut to 65.
    if (!(id >= 0 && id <= kLastCharacter) || id != std::floor(id))
      throw base::FileError(file, "a bad id in \"" + line + "\"");
    return static_cast<char32_t>(id);
  }

  float number(const std::string& key) const {
    const auto text = field(key);
    float value = 0;
    // from_chars accepts "inf" and "nan" as numbers, hence the second test.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{} ||
        !std::isfinite(value)) {
      throw base::FileError(file, "a bad " + key + " in \"" + line + "\"");
    }
    return value;
  }
};

}  // namespace

BitmapFont BitmapFonts::read(const std::string& file) {
  BitmapFont font;
  std::istringstream lines(base::Files::Instance().read(file));
  for (Record record{file}; std::getline(lines, record.line);) {
    if (record.line.starts_with("common ")) {
      font.lineHeight = record.number("lineHeight");
    } else if (record.line.starts_with("page ")) {
      // The picture is looked for beside the font: "fonts/a.fnt" naming "a.png" gives
      // "fonts/a.png".
      font.picture = std::filesystem::path(file).replace_filename(record.field("file"));
    } else if (record.line.starts_with("char ")) {
      font.characters[record.character()] = {
          {record.number("x"), record.number("y"), record.number("width"), record.number("height")},
          {record.number("xoffset"), record.number("yoffset")},
          record.number("xadvance")};
    }
  }
  // A file without a "common" line leaves the height at 0 and fails here, as does one without a
  // "page" line.
  if (font.picture.empty() || !(font.lineHeight > 0 && font.lineHeight <= kTallestLine))
    throw base::FileError(file, "not a bitmap font");
  return font;
}

std::shared_ptr<const BitmapFont> BitmapFonts::load(const std::string& file) {
  // A reference to the map's own slot, so filling it below also fills the cache. A font that
  // failed is kept as well, so its error is logged once and the file is not tried again.
  auto& font = _fonts[file];
  if (font) return font;
  try {
    font = std::make_shared<BitmapFont>(read(file));
  } catch (const base::FileError& error) {
    base::log::error("{}", error.what());
    font = std::make_shared<BitmapFont>();
  }
  return font;
}

}  // namespace engine
