/*
 * Lays text out as rectangles cut from a font's picture, or hands the whole text to an ordinary
 * label when one character is missing. Every refresh starts from nothing and leaves either the
 * pieces or the substitute in charge, and drawing follows whichever is there. The font must be set
 * before the first refresh, since the layout reads its line height and characters.
 */
#include "engine/text/BitmapLabel.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/render/Canvas.h"
#include "engine/text/BitmapFonts.h"
#include "engine/text/Label.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile) : TextNode(std::move(text)) {
  setFont(fontFile);
}

BitmapLabel::~BitmapLabel() = default;

void BitmapLabel::setFont(const std::string& fontFile) {
  _font = BitmapFonts::Instance().load(fontFile);
  _picture = _font->picture;
  refresh();
}

void BitmapLabel::refresh() {
  _pieces.clear();
  _substitute.reset();
  if (!placePieces()) useTypeface();
  // Needed besides setSize, which stays silent when the new text happens to be as large as the
  // old.
  changed();
}

// The y axis points up, so the pen starts at the top and moves down. With a line height of 20, two
// lines start at 40 and 20; a character 16 high with an offset of 2 on the first has its lower
// edge at 40 - 2 - 16 = 22.
bool BitmapLabel::placePieces() {
  const std::u32string codes = base::utf8::decode(text());
  Size extent(0, _font->lineHeight * static_cast<float>(1 + std::ranges::count(codes, U'\n')));
  Vec2 pen(0, extent.height);
  for (const char32_t code : codes) {
    if (code == U'\n') {
      pen = {0, pen.y - _font->lineHeight};
    } else if (const auto found = _font->characters.find(code); found != _font->characters.end()) {
      const auto& [source, offset, advance] = found->second;
      _pieces.push_back({source, {Vec2(pen.x + offset.x, pen.y - offset.y - source.height), source.size()}});
      pen.x += advance;
    } else if (code == U' ') {
      // A font without a blank still gets a gap: 5 points at a line height of 20.
      pen.x += _font->lineHeight / 4;
    } else {
      // Pieces placed so far stay behind; useTypeface clears them.
      return false;
    }
    extent.width = std::max(extent.width, pen.x);
  }
  setSize(extent);
  return true;
}

void BitmapLabel::useTypeface() {
  constexpr float kFontSizePerLine = 0.75f;
  base::log::debug("{} lacks a character of \"{}\"", _font->picture, text());
  _pieces.clear();
  _substitute = make<Label>(text(), _font->lineHeight * kFontSizePerLine);
  _substitute->setOutline(colors::kBlack);
  setSize(_substitute->size());
  // Comes after setSize, because the centre is that of the new size.
  _substitute->setPosition(size().center());
}

void BitmapLabel::draw(Canvas& canvas) const {
  // The substitute is not a child of this node, so it has to be rendered from here.
  if (_substitute) return _substitute->render(canvas);
  if (!_picture) return;
  for (const Piece& piece : _pieces) canvas.draw(_picture.part(piece.source), piece.target);
}

}  // namespace engine
