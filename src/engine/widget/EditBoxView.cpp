/*
 * Draws an edit box's text, caret and marked characters from one Content value. show() stores that
 * value and gives the label its text before arrange() measures and places it, because the caret's
 * place is read from the label's layout. Changes of font size, wrapping, box size or placeholder
 * go through arrange() again. Drawing and indexNear() both reckon from the text's position, so
 * they agree however far it is scrolled.
 */
#include "engine/widget/EditBoxView.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kTopPadding = 8;
constexpr double kBlinkSeconds = 0.5;
constexpr int kPlaceholderOpacity = 140;
constexpr int kMarkOpacity = 70;

}  // namespace

EditBoxView::EditBoxView() : _text(add<Label>()), _placeholder(add<Label>()) {
  setClipping(true);
  // With this anchor a label's position is its top left corner, which the sums in arrange() and
  // lineBox() rely on.
  _text->setAnchor(anchor::kTopLeft);
  _placeholder->setAnchor(anchor::kTopLeft);
  _placeholder->setOpacity(kPlaceholderOpacity);
}

void EditBoxView::show(Content content) {
  _content = std::move(content);
  _text->setText(_content.text);
  _placeholder->setVisible(_content.text.empty());
  arrange();
  restartBlinking();
}

void EditBoxView::setPlaceholder(std::string text) {
  _placeholder->setText(std::move(text));
  arrange();
}

void EditBoxView::setFontSize(float points) {
  _fontSize = points;
  arrange();
}

void EditBoxView::setTextColor(Color color) {
  _text->setColor(color);
  _placeholder->setColor(color);
}

void EditBoxView::setMultiline(bool multiline) {
  _multiline = multiline;
  arrange();
}

void EditBoxView::restartBlinking() {
  _blinker.cancel();
  // Lit at once after each show(), so the caret stays visible while text is coming in.
  _caretLit = _content.caret.has_value();
  if (_caretLit) _blinker = schedule(kBlinkSeconds, [this] { _caretLit = !_caretLit; });
}

void EditBoxView::arrange() {
  const float width = size().width - kCaretWidth;
  TextFormat format{.fontSize = _fontSize, .box = {_multiline ? width : 0, 0}, .align = Align::Left};
  _text->setFormat(format);
  format.maxWidth = width;
  _placeholder->setFormat(format);

  const bool hangsFromTop = _multiline || _content.text.find('\n') != std::string::npos;
  const auto restingPlace = [&](const Label& label) {
    return Vec2(0, hangsFromTop ? size().height - kTopPadding : (size().height + label.size().height) / 2);
  };
  _placeholder->setPosition(restingPlace(*_placeholder));

  Vec2 corner = restingPlace(*_text);
  if (_content.caret) {
    const Vec2 caret = caretOffset(*_content.caret);
    // It stays scrolled as it is for as long as the caret shows.
    const float scrolled = std::max(_text->position().x, width - _text->size().width);
    // With 198 to fill, a caret at 250, the end of the text, moves the text to -52; taking the
    // caret back to 40 then moves it only to -40, so the caret stands at the left edge. The limit
    // of 0 keeps a gap from opening before the text.
    corner.x = std::min({std::max(scrolled, -caret.x), width - caret.x, 0.f});
    // Lifts the text until the caret's whole line is above the bottom edge.
    if (hangsFromTop) corner.y = std::max(corner.y, _fontSize * kLineHeight / 2 - caret.y);
  }
  _text->setPosition(corner);
}

Vec2 EditBoxView::caretOffset(size_t index) const {
  const TextLayout& layout = _text->layout();
  const Vec2 pen = index < layout.characters.size() ? layout.characters[index].pen : layout.end;
  // The layout's y grows downwards and the node's upwards, hence the subtraction.
  return {pen.x, middleAboveBaseline(_fontSize) - pen.y};
}

size_t EditBoxView::indexNear(Vec2 point) const {
  const Vec2 offset = toLocal(point) - _text->position();
  // The nearest line first, then the nearest place on it.
  const auto distance = [&](size_t index) {
    const Vec2 gap = caretOffset(index) - offset;
    return std::pair(std::abs(gap.y), std::abs(gap.x));
  };
  size_t nearest = 0;
  // Runs one past the last character, for the place at the end; an empty text gives 0.
  for (size_t index = 1; index <= _text->layout().characters.size(); ++index) {
    if (distance(index) < distance(nearest)) nearest = index;
  }
  return nearest;
}

Rect EditBoxView::lineBox(size_t index, float width) const {
  const float height = _fontSize * kLineHeight;
  return {_text->position() + caretOffset(index) - Vec2(0, height / 2), Size(width, height)};
}

void EditBoxView::draw(Canvas& canvas) const {
  if (!_content.caret) return;
  for (size_t index = _content.markedFrom; index < *_content.caret; ++index) {
    canvas.fill(lineBox(index, _text->layout().characters[index].advance),
                _text->color().withAlpha(kMarkOpacity));
  }
  if (_caretLit) canvas.fill(lineBox(*_content.caret, kCaretWidth), _text->color());
}

}  // namespace engine
