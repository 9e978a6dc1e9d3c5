#pragma once

#include "client/common/ColourText.h"
#include "engine/scene/Node.h"

namespace engine {
class RenderTexture;
}

namespace client {

// Wrapped text in which "{words,colour}" has a colour of its own, drawn once into one picture. It is placed
// by its lower left corner, and is as high as its lines.
class RichText : public engine::Node {
public:
  // A height of 0 is worked out from the text; what does not fit another is left out. Lines that wrap start
  // at `indent`.
  RichText(std::string_view text, engine::Size area, float fontSize, uint32_t defaultRgb = kDefaultTextColour,
           float indent = 0);

  static std::vector<ColourSegment> parseString(std::string_view text, uint32_t defaultRgb) {
    return parseColourText(text, defaultRgb);
  }

  // Draws more text where the last ended. False when it ran out of room.
  bool addString(std::string_view text, uint32_t rgb);
  engine::Size getTextSize() const;
  // What was drawn, with a newline wherever a line ends.
  const std::string& drawnText() const { return _drawnText; }

private:
  float lineHeight() const { return _fontSize + _lineGap; }
  float heightFor(const std::vector<ColourSegment>& segments) const;
  void drawPiece(const std::string& piece, uint32_t rgb);
  void startLine(float x);
  void fitToText();

  engine::Size _area;
  float _fontSize;
  float _indent;
  float _lineGap;
  float _minCharWidth;
  engine::Vec2 _pen;
  engine::RenderTexture* _texture;
  std::string _drawnText;
};

}  // namespace client
