#pragma once

#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/text/Markup.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// The height of a line, in font sizes.
inline constexpr float kLineHeight = 1.2f;

// How a text is to be set.
struct TextFormat {
  float fontSize = 22;
  // A width wraps the text; with a height too, the text shrinks until it fits. 0 leaves a side free.
  Size box;
  // Shrinks text that does not wrap to this width.
  float maxWidth = 0;
  Align align = Align::Center;
  VAlign valign = VAlign::Center;
};

// One character, whose pen stands on the baseline, measured from the top left corner with y downward.
struct PlacedCharacter {
  char32_t code = 0;
  Vec2 pen;
  float fontSize = 0;
  float advance = 0;
  std::optional<uint32_t> rgb;
};

// A text broken into lines and placed in its box. Newlines and blanks are among its characters.
struct TextLayout {
  TextLayout() = default;
  TextLayout(const std::vector<MarkupRun>& runs, const TextFormat& format);

  std::vector<PlacedCharacter> characters;
  // What the lines cover, and that or the box.
  Size textSize;
  Size size;
  // The pen after the last character.
  Vec2 end;
};

// The middle of a line of that size lies this far above its baseline.
float middleAboveBaseline(float fontSize);

}  // namespace engine
