/*
 * Rasterises a laid-out text into up to three bitmaps of equal size: the outline, the characters
 * in the text's own colour, and those that bring a colour. The constructor finds their common
 * pixel bounds, stamps each character that has ink, and turns the bitmaps into textures. `draw`
 * lays them over one another and supplies the colours that were left white. Text without ink
 * leaves the textures null and draws nothing.
 */
#include "engine/text/TextPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

bool hasInk(const PlacedCharacter& character) { return character.code > U' '; }

// In whole pixels, with y downward.
Rect inkBounds(const TextLayout& layout, float outlineWidth, float pixelScale) {
  Rect ink;
  for (const PlacedCharacter& character : layout.characters) {
    if (!hasInk(character)) continue;
    // Glyphs may reach beyond their advance, so a fifth of the font size is added on each side
    // besides the outline.
    const float margin = character.fontSize / 5 + outlineWidth + 1;
    ink = ink.united({character.pen.x - margin, character.pen.y - character.fontSize - margin,
                      character.advance + 2 * margin, character.fontSize * kLineHeight + 2 * margin});
  }
  return {std::floor(ink.x * pixelScale), std::floor(ink.y * pixelScale), std::ceil(ink.width * pixelScale),
          std::ceil(ink.height * pixelScale)};
}

void stamp(Bitmap& bitmap, const Glyph& glyph, Vec2 pen, Color color) {
  const int left = static_cast<int>(std::lround(pen.x)) + glyph.left;
  const int top = static_cast<int>(std::lround(pen.y)) + glyph.top;
  const int right = std::min(glyph.width, bitmap.width() - left);
  const int bottom = std::min(glyph.height, bitmap.height() - top);
  for (int y = std::max(0, -top); y < bottom; ++y) {
    const uint8_t* coverage = glyph.coverage.data() + y * glyph.width;
    uint32_t* row = bitmap.row(top + y);
    for (int x = std::max(0, -left); x < right; ++x) {
      const uint32_t alpha = coverage[x];
      // Where characters overlap, the stronger coverage stays, so soft edges do not add up.
      if (alpha <= row[left + x] >> 24) continue;
      // Colours are stored premultiplied: 200 at coverage 128 becomes 100.
      row[left + x] =
          alpha << 24 | color.r * alpha / 255 << 16 | color.g * alpha / 255 << 8 | color.b * alpha / 255;
    }
  }
}

}  // namespace

TextPicture::TextPicture(const TextLayout& layout, float outlineWidth, float pixelScale)
    : _pixelScale(pixelScale) {
  const Rect pixels = inkBounds(layout, outlineWidth, pixelScale);
  // The layout measures downward from the top, the area upward from the bottom: ink that ends at
  // pixel 48 at scale 2, in a layout 30 high, starts at 30 - 24 = 6.
  _area = {Vec2(pixels.x / pixelScale, layout.size.height - pixels.maxY() / pixelScale),
           pixels.size() * (1 / pixelScale)};

  Bitmap outline, ownColor, coloredSpans;
  for (const PlacedCharacter& character : layout.characters) {
    const auto paint = [&](Bitmap& bitmap, float growth, Color color) {
      if (bitmap.isEmpty()) bitmap = Bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
      stamp(bitmap,
            Typeface::Instance().glyph(character.code, character.fontSize * pixelScale, growth * pixelScale),
            character.pen * pixelScale - pixels.origin(), color);
    };
    if (!hasInk(character)) continue;
    if (outlineWidth > 0) paint(outline, outlineWidth, colors::kWhite);
    paint(character.rgb ? coloredSpans : ownColor, 0,
          character.rgb ? Color::hex(*character.rgb) : colors::kWhite);
  }

  const auto toTexture = [this](Bitmap& bitmap) {
    return bitmap.isEmpty() ? nullptr : std::make_shared<Texture>(_area.size(), std::move(bitmap));
  };
  _outline = toTexture(outline);
  _ownColor = toTexture(ownColor);
  _coloredSpans = toTexture(coloredSpans);
}

void TextPicture::draw(Canvas& canvas, Color outlineColor) const {
  const Canvas::Scope scope(canvas);
  const Color tint = canvas.tint();
  // The canvas keeps just the opacity of its tint, so outline and coloured spans are not
  // recoloured by it. The text's own colour comes in with the last draw, at full alpha because the
  // canvas already carries the opacity.
  canvas.setTint(colors::kWhite.withAlpha(tint.a));
  if (_outline) canvas.draw(_outline, _area, {.color = outlineColor});
  if (_coloredSpans) canvas.draw(_coloredSpans, _area);
  if (_ownColor) canvas.draw(_ownColor, _area, {.color = tint.withAlpha(255)});
}

}  // namespace engine
