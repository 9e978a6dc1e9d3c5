/*
 * Keeps a text's layout up to date and paints it through a picture that is made only when needed.
 * Changes to the format go through a refresh, which lays the text out anew, discards the picture
 * and adopts the new size. Drawing then builds the picture from the stored layout.
 */
#include "engine/text/Label.h"

#include "engine/render/Canvas.h"
#include "engine/text/TextPicture.h"

namespace engine {

Label::Label(std::string text, float fontSize, Color color)
    : Label(std::move(text), TextFormat{.fontSize = fontSize}) {
  setColor(color);
}

Label::Label(std::string text, const TextFormat& format) : TextNode(std::move(text)), _format(format) {
  // An override of runs is not reached from this constructor, so a subclass such as RichLabel must
  // set its text in its own.
  Label::refresh();
}

Label::~Label() = default;

Size Label::measure(std::string_view text, float fontSize, float wrapWidth) {
  return TextLayout({{std::string(text)}}, {.fontSize = fontSize, .box = {wrapWidth, 0}}).size;
}

void Label::setFormat(const TextFormat& format) {
  _format = format;
  refresh();
}

void Label::setFontSize(float points) {
  _format.fontSize = points;
  refresh();
}

void Label::setBox(Size box) {
  _format.box = box;
  refresh();
}

void Label::setMaxWidth(float width) {
  _format.maxWidth = width;
  refresh();
}

void Label::setAlignment(Align align, VAlign valign) {
  _format.align = align;
  _format.valign = valign;
  refresh();
}

void Label::setOutline(Color color, float width) {
  _outlineColor = color;
  changed();
  // The width is built into the picture, while the colour is passed at each drawing, so a new
  // colour alone keeps it.
  if (std::exchange(_outlineWidth, width) != width) _picture.reset();
}

void Label::refresh() {
  _layout = TextLayout(runs(), _format);
  _picture.reset();
  changed();
  setSize(_layout.size);
}

void Label::draw(Canvas& canvas) const {
  if (_layout.characters.empty() || !canvas.shows(localBounds())) return;
  // A picture made for another pixel scale is replaced before it is drawn.
  if (!_picture || _picture->pixelScale() != canvas.pixelScale()) {
    _picture = std::make_unique<TextPicture>(_layout, _outlineWidth, canvas.pixelScale());
  }
  _picture->draw(canvas, _outlineColor);
}

}  // namespace engine
