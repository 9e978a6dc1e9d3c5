#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "base/Weak.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Node;

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, SelectAll };

// What the keyboard writes into.
class TextInput {
public:
  virtual void enterText(std::string_view text) = 0;
  virtual void composeText(std::string_view composition) = 0;
  virtual void pressKey(Key key) = 0;
  virtual void loseFocus() = 0;
  // On the screen; an input method puts its candidates beside it.
  virtual Rect inputArea() const = 0;

protected:
  ~TextInput() = default;
};

// Takes keys and text to the input that has the focus, and the back key to the screen.
class Keyboard : public base::Service<Keyboard> {
public:
  // While an input has the focus, Back and Enter only end its editing.
  void press(Key key);
  void type(std::string_view text);
  void compose(std::string_view composition);

  TextInput* focus() const { return _focus.get(); }
  void setFocus(base::Weak<TextInput> input);
  // A touch beside the focused input ends its editing.
  void touchedAt(Vec2 point);

  // Of the nodes that are shown on stage, only the one that asked last hears the key.
  void listenToBackKey(Node& node, std::function<void()> handler);

private:
  struct BackListener {
    base::Weak<Node> node;
    std::function<void()> handler;
  };

  void goBack();

  base::Weak<TextInput> _focus;
  std::vector<BackListener> _backListeners;
};

inline void listenToBackKey(Node& node, std::function<void()> handler) {
  Keyboard::Instance().listenToBackKey(node, std::move(handler));
}

}  // namespace engine
