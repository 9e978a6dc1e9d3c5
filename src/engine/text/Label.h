#pragma once

#include "engine/text/TextLayout.h"
#include "engine/text/TextNode.h"

namespace engine {

class TextPicture;

// Text in the game's typeface, anchored at its centre: `add<Label>("攻击", 22)`. `setColor` colours it.
// It takes the size of its text, or of its box.
class Label : public TextNode {
public:
  static constexpr float kDefaultOutlineWidth = 2;

  explicit Label(std::string text = {}, float fontSize = TextFormat().fontSize, Color color = colors::kWhite);
  Label(std::string text, const TextFormat& format);
  ~Label() override;

  // The size that a label would have; a width of 0 does not wrap.
  static Size measure(std::string_view text, float fontSize, float wrapWidth = 0);

  const TextFormat& format() const { return _format; }
  void setFormat(const TextFormat& format);
  float fontSize() const { return _format.fontSize; }
  void setFontSize(float points);
  // Wraps at the width. With a height the text shrinks to stay inside; with 0 the label grows instead.
  void setBox(Size box);
  void setMaxWidth(float width);
  void setAlignment(Align align, VAlign valign = VAlign::Center);
  // A width of 0 removes it.
  void setOutline(Color color, float width = kDefaultOutlineWidth);

  // What the lines cover, whatever the box.
  Size getTextSize() const { return _layout.textSize; }
  const TextLayout& layout() const { return _layout; }

protected:
  virtual std::vector<MarkupRun> runs() const { return {{text()}}; }
  void refresh() override;
  void draw(Canvas& canvas) const override;

private:
  TextFormat _format;
  TextLayout _layout;
  Color _outlineColor = colors::kBlack;
  float _outlineWidth = 0;
  mutable std::unique_ptr<TextPicture> _picture;
};

}  // namespace engine
