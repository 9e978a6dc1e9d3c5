#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/scene/Node.h"
#include "support/base/LogWatch.h"
#include "support/driver/Sight.h"

namespace support {

// Plays the running scene as a player would: touches go through the real dispatcher, time is simulated, and
// frames are drawn only for pictures. What a player could not do throws, which ends the test as failed; so
// does any logged error. It needs an engine, which a derived class starts.
class Driver {
public:
  struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
  };

  virtual ~Driver() = default;

  // --- Touch. A name is a node's, an outlet's or, failing that, a button's callback's. Of several that show,
  // `index` 0 is the topmost, or the first in its list.
  void tap(const std::string& name, size_t index = 0);
  void tapText(const std::string& text, size_t index = 0);
  void tap(const engine::Node& node);
  // Checks nothing: for taps beside a popup, on a disabled button or on something covered.
  void tapAt(engine::Vec2 point);
  void hold(const engine::Node& node, double seconds);
  // Looks while the finger still rests on the node, after `seconds`.
  void hold(const engine::Node& node, double seconds, const std::function<void()>& whileHeld);
  // The finger rests before it lifts, so nothing is flung.
  void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
  void drag(const engine::Node& node, engine::Vec2 by);
  void fling(engine::Vec2 from, engine::Vec2 to, double seconds = 0.15);
  void wheel(const engine::Node& node, float notches);
  // Drags a list that shows, onward from where it is and then back from its end, until the condition holds.
  void scrollUntil(const engine::Node& list, const std::function<bool()>& condition);

  // --- Keys.
  void type(const std::string& text);
  // Taps the edit box, replaces its text and presses Enter.
  void fill(const std::string& name, const std::string& text);
  void pressKey(engine::Key key);
  void back() { pressKey(engine::Key::Back); }

  // --- Time, in seconds of the player's.
  void advance(double seconds);
  void waitUntil(const std::function<bool()>& condition, double timeout = 20,
                 const std::string& what = "a condition");
  void waitFor(const std::string& name, double timeout = 20);
  void waitForText(const std::string& text, double timeout = 20);

  // --- Looking.
  // Writes build/screens/<name>.png.
  void picture(const std::string& name);
  bool shows(const std::string& name) const;
  // Whether a text that shows contains this one.
  bool showsText(const std::string& text) const;
  // In drawing order.
  std::vector<std::string> texts() const;
  // What the named node and its children read, joined by blanks.
  std::string textOf(const std::string& name, size_t index = 0) const;
  engine::Vec2 spotOn(const engine::Node& node) const;

  template <class T = engine::Node>
  T& node(const std::string& name, size_t index = 0) const {
    const auto matches = [&](const engine::Node& node) { return node.name() == name && is<T>(node); };
    return static_cast<T&>(pick(matches, index, "'" + name + "'"));
  }
  // The topmost node of that class that shows, or null.
  template <class T>
  T* find() const {
    const auto nodes = sight::byProminence(is<T>);
    return nodes.empty() ? nullptr : static_cast<T*>(nodes.front());
  }

  LogWatch& log() { return _log; }

protected:
  // One frame. A journey also moves its clocks and its server here.
  virtual void step(double seconds);
  // After every gesture and key: one frame, unless a journey has more to wait for.
  virtual void settle() { nextFrame(); }
  // Gives its length.
  double nextFrame();

private:
  template <class T>
  static bool is(const engine::Node& node) {
    if constexpr (std::is_base_of_v<T, engine::Node>) {
      return true;
    } else {
      return dynamic_cast<const T*>(&node) != nullptr;
    }
  }

  engine::Node& pick(const sight::NodeTest& test, size_t index, const std::string& what) const;
  void pressOn(const engine::Node& node, engine::Vec2 spot);
  void slide(engine::Vec2 from, engine::Vec2 to, double seconds);
  void lift(engine::Vec2 point);
  [[noreturn]] void fail(const std::string& problem) const;

  LogWatch _log;
};

}  // namespace support
