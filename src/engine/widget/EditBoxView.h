#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Label;

// The inside of an EditBox: its text or placeholder and its caret, scrolled so that the caret shows.
class EditBoxView : public Node {
public:
  struct Content {
    std::string text;
    // None while the box is not being edited.
    std::optional<size_t> caret;
    // The characters from here to the caret are selected, or being composed.
    size_t markedFrom = 0;
  };

  EditBoxView();

  void show(Content content);
  void setPlaceholder(std::string text);
  void setFontSize(float points);
  void setTextColor(Color color);
  void setMultiline(bool multiline);

  // The place between two characters that is nearest to a point of the screen.
  size_t indexNear(Vec2 point) const;

protected:
  void onResize() override { arrange(); }
  void draw(Canvas& canvas) const override;
  // Its caret and text follow the typing by themselves.
  bool keepsDrawing() const override { return false; }

private:
  void arrange();
  void restartBlinking();
  // The middle of the caret in front of that character, from the text's top left corner.
  Vec2 caretOffset(size_t index) const;
  Rect lineBox(size_t index, float width) const;

  Label* _text;
  Label* _placeholder;
  Content _content;
  Timer _blinker;
  float _fontSize = 22;
  bool _multiline = false;
  bool _caretLit = false;
};

}  // namespace engine
