/*
 * Turns runs of marked-up text into single characters with a pen position each. The constructor
 * measures the characters once, then breaks them into lines, adds up their extent and shrinks
 * sizes and advances in proportion until `sizeToFit` asks for nothing smaller. The lines are
 * placed after that, since alignment needs the final extent. Lines refer to their characters by
 * index, so newlines and blanks have to stay in the list.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "base/Utf8.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr float kMiddleAboveBaseline = 0.36f;
constexpr float kSmallestFontSize = 8;

struct Line {
  LineRange range;
  float width = 0;
  float fontSize = 0;
};

std::vector<PlacedCharacter> measureCharacters(const std::vector<MarkupRun>& runs, float ownSize) {
  std::vector<PlacedCharacter> characters;
  for (const MarkupRun& run : runs) {
    const float size = run.fontSize.value_or(ownSize);
    for (const char32_t code : base::utf8::decode(run.text)) {
      characters.push_back({code, {}, size, Typeface::Instance().advance(code, size), run.rgb});
    }
  }
  return characters;
}

std::vector<Line> measureLines(const std::vector<PlacedCharacter>& characters, float wrapWidth,
                               float ownSize) {
  std::u32string text;
  std::vector<float> advances;
  for (const PlacedCharacter& character : characters) {
    text += character.code;
    advances.push_back(character.advance);
  }
  std::vector<Line> lines;
  for (const LineRange range : breakLines(text, advances, wrapWidth)) {
    Line& line = lines.emplace_back(Line{range});
    float pen = 0;
    for (size_t i = range.begin; i < range.end; ++i) {
      pen += advances[i];
      // The pen counts blanks, but in wrapped text a line's width ends at its last other
      // character, so trailing blanks neither widen the line nor shift it when it is aligned.
      if (wrapWidth <= 0 || text[i] != U' ') line.width = pen;
      line.fontSize = std::max(line.fontSize, characters[i].fontSize);
    }
    // An empty line has no character to take its height from.
    if (range.begin == range.end) line.fontSize = ownSize;
  }
  return lines;
}

Size extentOf(const std::vector<Line>& lines) {
  Size extent;
  for (const Line& line : lines) {
    extent.width = std::max(extent.width, line.width);
    extent.height += line.fontSize * kLineHeight;
  }
  return extent;
}

// The font size to try next; `ownSize` itself when the text fits.
float sizeToFit(Size extent, float ownSize, const TextFormat& format) {
  constexpr float kSlack = 0.01f;
  if (format.maxWidth > 0 && extent.width > format.maxWidth + kSlack) {
    // Widths scale with the size: 100 wide at size 20 with a limit of 80 gives 16. The slack keeps
    // rounding from causing another pass.
    return ownSize * format.maxWidth / extent.width;
  }
  // The air above the first line and below the last may stick out.
  const float inkHeight = extent.height - ownSize * (kLineHeight - 1);
  const bool isTooHigh = format.box.height > 0 && inkHeight > format.box.height + kSlack;
  // Lines may break differently at another size, so the height is approached one unit at a time,
  // until the size is 8 or less.
  return isTooHigh && ownSize > kSmallestFontSize ? ownSize - 1 : ownSize;
}

// Both alignments list their start, middle and end in that order.
float aligned(auto alignment, float spare) { return spare * static_cast<int>(alignment) / 2; }

}  // namespace

float middleAboveBaseline(float fontSize) { return fontSize * kMiddleAboveBaseline; }

TextLayout::TextLayout(const std::vector<MarkupRun>& runs, const TextFormat& format)
    : characters(measureCharacters(runs, format.fontSize)) {
  std::vector<Line> lines;
  for (float ownSize = format.fontSize;;) {
    lines = measureLines(characters, format.box.width, ownSize);
    textSize = extentOf(lines);
    const float smaller = sizeToFit(textSize, ownSize, format);
    if (smaller >= ownSize) break;
    // Sizes set in the markup shrink by the same factor and keep their ratio to the text's own.
    for (PlacedCharacter& character : characters) {
      character.fontSize *= smaller / ownSize;
      character.advance *= smaller / ownSize;
    }
    ownSize = smaller;
  }
  size = {format.box.width > 0 ? format.box.width : textSize.width,
          format.box.height > 0 ? format.box.height : textSize.height};

  float top = aligned(format.valign, size.height - textSize.height);
  for (const Line& line : lines) {
    const float height = line.fontSize * kLineHeight;
    // At size 20 a line is 24 high and its baseline lies 12 + 7.2 = 19.2 below its top.
    end = {aligned(format.align, size.width - line.width),
           top + height / 2 + middleAboveBaseline(line.fontSize)};
    for (size_t i = line.range.begin; i < line.range.end; ++i) {
      characters[i].pen = end;
      end.x += characters[i].advance;
    }
    // A character that the line leaves out at its end still gets a pen; if the next line starts
    // with it, that line's pass sets it anew.
    if (line.range.end < characters.size()) characters[line.range.end].pen = end;
    top += height;
  }
}

}  // namespace engine
