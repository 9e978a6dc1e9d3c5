#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// A node that shows a text, of whatever kind.
class TextNode : public Node {
public:
  const std::string& text() const { return _text; }
  void setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    refresh();
  }

  // What the player reads.
  virtual std::string shownText() const { return _text; }

protected:
  explicit TextNode(std::string text) : _text(std::move(text)) { setAnchor(anchor::kCenter); }
  virtual void refresh() = 0;

private:
  std::string _text;
};

}  // namespace engine
