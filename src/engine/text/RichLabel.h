#pragma once

#include "engine/text/Label.h"

namespace engine {

// A label whose text is markup (see Markup.h), set from and anchored at its top left corner.
// `setColor` colours the text outside colour spans.
class RichLabel : public Label {
public:
  // A height of 0 lets the label grow with its text.
  RichLabel(std::string markup, float fontSize, Size box = {})
      : Label({}, {.fontSize = fontSize, .box = box, .align = Align::Left, .valign = VAlign::Top}) {
    setAnchor(anchor::kTopLeft);
    setText(std::move(markup));
  }

  std::string shownText() const override { return plainText(text()); }

protected:
  std::vector<MarkupRun> runs() const override { return parseMarkup(text()); }
};

}  // namespace engine
