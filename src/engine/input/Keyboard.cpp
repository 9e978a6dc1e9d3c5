/*
 * Sends keys, text and compositions to the one focused input. Without a focus, text is dropped,
 * and Back alone does something: it calls the latest listener whose node is shown.
 */
#include "engine/input/Keyboard.h"

#include <algorithm>

#include "base/Errors.h"
#include "engine/scene/Node.h"

namespace engine {

void Keyboard::press(Key key) {
  if (!_focus) {
    if (key == Key::Back) goBack();
  } else if (key == Key::Back || key == Key::Enter) {
    setFocus(nullptr);
  } else {
    _focus->pressKey(key);
  }
}

void Keyboard::type(std::string_view text) {
  if (_focus) _focus->enterText(text);
}

void Keyboard::compose(std::string_view composition) {
  if (_focus) _focus->composeText(composition);
}

void Keyboard::setFocus(base::Weak<TextInput> input) {
  if (input.get() == _focus.get()) return;
  // The new focus stands before the former input hears of its loss, so `loseFocus` already sees
  // it.
  if (const auto former = std::exchange(_focus, std::move(input))) former->loseFocus();
}

void Keyboard::touchedAt(Vec2 point) {
  if (_focus && !_focus->inputArea().contains(point)) setFocus(nullptr);
}

void Keyboard::listenToBackKey(Node& node, std::function<void()> handler) {
  // Asking again replaces the node's handler and moves it to the end, which `goBack` searches
  // first. Entries of nodes that are gone leave too.
  std::erase_if(_backListeners,
                [&](const auto& listener) { return !listener.node || listener.node == &node; });
  _backListeners.push_back({&node, std::move(handler)});
}

void Keyboard::goBack() {
  const auto latest = std::find_if(_backListeners.rbegin(), _backListeners.rend(), [](const auto& listener) {
    return listener.node && listener.node->isOnStage() && listener.node->isVisibleInTree();
  });
  // A copy, since the handler may change the list.
  if (latest != _backListeners.rend()) base::guarded(std::function(latest->handler));
}

}  // namespace engine
