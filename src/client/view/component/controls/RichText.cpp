/*
 * Breaks coloured text into lines by estimated character widths and stamps each piece, as a
 * short-lived label, into one render texture. The pen holds the top left corner of the next piece,
 * measured up from the bottom of the area, and it outlives each call, so a later addString goes on
 * along the same line. The constructor has to settle the line gap, the character width and the
 * height before it makes the texture. The node is then sized to the lines in use, not to the whole
 * area.
 */
#include "client/view/component/controls/RichText.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/draw/RenderTexture.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr float kMaxLineGap = 4;
// Lines are broken by estimated widths, so they may take more room than a label's would.
constexpr float kHeightAllowance = 1.5f;

}  // namespace

RichText::RichText(std::string_view text, Size area, float fontSize, uint32_t defaultRgb, float indent)
    : _area(area), _fontSize(fontSize), _indent(indent) {
  const Size twoDigits = Label::measure("0\n9", fontSize);
  // What two measured lines take beyond twice the font size is the gap, held between 0 and 4. At
  // size 20 a measured height of 43 gives 3, and 46 gives 4.
  _lineGap = std::clamp(twoDigits.height - 2 * fontSize, 0.f, kMaxLineGap);
  _minCharWidth = std::max(fontSize / 2, twoDigits.width);

  const auto segments = parseString(text, defaultRgb);
  // heightFor may divide by the width, so a width of 0 must not reach it.
  if (_area.width > 0 && _area.height == 0) _area.height = heightFor(segments);
  _pen = {0, _area.height};
  _texture = add<RenderTexture>(_area);
  _texture->setAnchor(anchor::kTopLeft);
  for (const ColourSegment& segment : segments) {
    if (!addString(segment.text, segment.rgb)) break;
  }
  // Needed here too, because addString returns before its own fit when the room runs out, and is
  // not called at all when there are no segments.
  fitToText();
}

float RichText::heightFor(const std::vector<ColourSegment>& segments) const {
  std::string joined;
  for (const ColourSegment& segment : segments) joined += segment.text;
  const Size unwrapped = Label::measure(joined, _fontSize);
  const Size wrapped = Label::measure(joined, _fontSize, _area.width);
  // The label is wider than the area and yet no taller when wrapped, so it found no place to
  // break. The lines are then counted by division: 500 in a width of 200 makes 3.
  const bool isUnbroken = _area.width < unwrapped.width && unwrapped.height == wrapped.height;
  return std::max(_fontSize, isUnbroken ? std::ceil(unwrapped.width / _area.width) * lineHeight()
                                        : kHeightAllowance * wrapped.height);
}

bool RichText::addString(std::string_view text, uint32_t rgb) {
  if (text.empty()) base::log::debug("== empty rich text str...");

  std::string piece;
  float pieceEnd = _pen.x;
  for (const std::string_view character : base::utf8::characters(text)) {
    const bool isNewline = character == "\n";
    // Characters of more than one byte count as a full font size wide, those of a single byte as
    // the narrower estimate.
    const float width = character.size() > 1 ? _fontSize : _minCharWidth;
    if (isNewline || pieceEnd + width > _area.width) {
      // The piece has to be drawn before startLine moves the pen. The character that did not fit
      // then opens the new line.
      drawPiece(std::exchange(piece, {}), rgb);
      startLine(isNewline ? 0 : _indent);
      pieceEnd = _pen.x;
    }
    if (_pen.y < 0) {
      base::log::info("=== out of height...");
      return false;
    }
    if (isNewline) continue;
    piece += character;
    pieceEnd += width;
  }
  drawPiece(piece, rgb);
  fitToText();
  return true;
}

void RichText::drawPiece(const std::string& piece, uint32_t rgb) {
  if (piece.empty()) return;
  const auto label = make<Label>(piece, _fontSize, Color::hex(rgb));
  // Broad letters can outgrow their estimate; they are squeezed rather than cut off.
  const float width = std::min(label->size().width, _area.width - _pen.x);
  if (width < label->size().width) label->setScaleX(width / label->size().width);
  label->setAnchor(anchor::kTopLeft);
  label->setPosition(_pen);
  _texture->stamp(*label);
  // Advances by the width really drawn, not by the estimate, so the next colour follows without a
  // gap.
  _pen.x += width;
  _drawnText += piece;
}

void RichText::startLine(float x) {
  _pen = {x, _pen.y - lineHeight()};
  _drawnText += '\n';
}

// The pen is at the top of the current line, so that line is added. With a height of 100, lines of
// 24 and one break, the pen is at 76 and the text is 48 high.
Size RichText::getTextSize() const { return {_area.width, _area.height - _pen.y + lineHeight()}; }

void RichText::fitToText() {
  setSize(getTextSize());
  // The picture hangs from its top left corner, so its top is put at the node's top and its unused
  // part falls below the node.
  _texture->setPositionY(size().height);
}

}  // namespace client
