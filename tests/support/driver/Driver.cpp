/*
 * Plays the user for a test: finds nodes by name or text, touches them at a spot that shows,
 * types, and runs frames while it waits. Every touch of a node goes through spotOn() and
 * pressOn(), which fail if the node is out of sight or something else takes the touch. Gestures
 * end in lift(), which releases and settles. Problems are thrown by fail() together with the texts
 * on the screen, so the code after a call to it counts on not being reached.
 */
#include "support/driver/Driver.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Director.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/Menu.h"
#include "engine/widget/ScrollView.h"
#include "support/base/Folders.h"

namespace support {

using namespace engine;

namespace {

// A drag holds still this long before it lifts, so that the release does not follow straight on
// the movement; a fling leaves the rest out.
constexpr double kRestBeforeLifting = 0.4;
constexpr double kRoundingSlack = 1e-9;

TouchDispatcher& finger() { return TouchDispatcher::Instance(); }

// Whether a touch that this node swallowed was still meant for the target: a button may lie over its picture.
bool standsFor(const Node& swallower, const Node& target) {
  if (target.isWithin(swallower) || swallower.isWithin(target)) return true;
  const Node* holder = swallower.parent();
  // A button's menu is only its container, so the search goes one parent further, to the node that
  // holds both the button and the picture it lies over.
  if (dynamic_cast<const Menu*>(holder)) holder = holder->parent();
  return dynamic_cast<const Button*>(&swallower) && holder && target.isWithin(*holder);
}

// Why the touch that has just begun does not reach the target, or nothing.
std::string obstacle(const Node& target) {
  const Widget* widget = sight::enclosing<Widget>(&target);
  // A menu stands for no single target, so the target is then judged as a plain node.
  if (dynamic_cast<const Menu*>(widget)) widget = nullptr;
  const auto claimants = finger().claimants();
  if (widget && std::ranges::count(claimants, widget) > 0) return "";

  const Node* swallower = finger().swallower();
  const std::string covered = swallower ? "is covered by " + sight::describe(*swallower) : "takes no touches";
  const auto* button = dynamic_cast<const Button*>(widget);
  if (button) return button->isEnabled() ? covered : "is disabled";
  if (widget && widget->isTouchEnabled()) {
    // The touch may have gone to a child of the widget, which is fine as long as that child stands
    // for the target.
    return swallower && swallower->isWithin(*widget) && standsFor(*swallower, target) ? "" : covered;
  }
  // A plain node claims no touches itself, so only an unrelated swallower drawn above it is an
  // obstacle.
  return swallower && !standsFor(*swallower, target) && sight::isDrawnAbove(*swallower, target) ? covered
                                                                                                : "";
}

}  // namespace

void Driver::tap(const std::string& name, size_t index) { tap(node(name, index)); }

void Driver::tapText(const std::string& text, size_t index) {
  // The whole text must match here, while showsText() is content with a part of it.
  tap(pick([&](const Node& node) { return sight::textOf(node) == text; }, index,
           "the text \"" + text + "\""));
}

void Driver::tap(const Node& node) { hold(node, 0); }

void Driver::hold(const Node& node, double seconds) {
  hold(node, seconds, [] {});
}

void Driver::hold(const Node& node, double seconds, const std::function<void()>& whileHeld) {
  // A caption may hang outside its button.
  const Node* button = sight::enclosing<Button>(&node);
  const Vec2 onNode = spotOn(node);
  // Presses the caption where it lies over its button, and otherwise the button itself, which
  // would miss a touch beside it.
  const Vec2 spot = button && !isHit(*button, onNode) ? spotOn(*button) : onNode;
  pressOn(node, spot);
  advance(seconds);
  whileHeld();
  lift(spot);
}

void Driver::tapAt(Vec2 point) {
  finger().press(point);
  lift(point);
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
  finger().press(from);
  slide(from, to, seconds);
  advance(kRestBeforeLifting);
  lift(to);
}

void Driver::drag(const Node& node, Vec2 by) {
  constexpr double kSeconds = 0.3;
  const Vec2 from = spotOn(node);
  pressOn(node, from);
  slide(from, from + by, kSeconds);
  advance(kRestBeforeLifting);
  lift(from + by);
}

void Driver::fling(Vec2 from, Vec2 to, double seconds) {
  finger().press(from);
  slide(from, to, seconds);
  lift(to);
}

void Driver::wheel(const Node& node, float notches) {
  finger().turnWheel(spotOn(node), notches);
  settle();
}

void Driver::scrollUntil(const Node& list, const std::function<bool()>& condition) {
  const auto views = sight::byProminence([&](const Node& node) {
    return is<ScrollView>(node) && node.isWithin(list) &&
           (&node == &list || !sight::enclosing<ScrollView>(node.parent()));
  });
  if (views.empty()) fail(sight::describe(list) + " holds no list that shows");
  const auto view = std::static_pointer_cast<ScrollView>(views.front()->shared_from_this());
  // Onward first; from the far end, back the other way, for what lies before the part that shows.
  float onward = 1;
  while (!condition()) {
    // Moves by half a view at a time, so that nothing between two steps is skipped; `onward` turns
    // the sign for the way back.
    const Vec2 before = view->offset(), half = view->worldBounds().size().center() * onward;
    drag(*view, view->direction() == Direction::Horizontal ? Vec2(-half.x, 0) : Vec2(0, half.y));
    waitUntil([&] { return !view->isMoving() || !view->isOnStage(); });
    // An unchanged offset means that this end is reached. The first time turns the search round,
    // the second time fails. The condition is asked again because the wait may have fulfilled it.
    if (view->offset() != before || condition()) continue;
    if (onward < 0) fail(sight::describe(*view) + " has come to its end");
    onward = -1;
  }
}

void Driver::pressOn(const Node& node, Vec2 spot) {
  // The press may run code that removes the node, so it is held until the checks are done.
  const auto keep = node.shared_from_this();
  finger().press(spot);
  // A node that has left the stage was evidently reached by the press, so it is not examined.
  const std::string problem = node.isOnStage() ? obstacle(node) : "";
  if (problem.empty()) return;
  // Takes the finger off first, or the failure would leave a touch hanging.
  finger().cancel();
  fail(sight::describe(node) + " " + problem);
}

void Driver::slide(Vec2 from, Vec2 to, double seconds) {
  // At least two moves, even for a slide of no length in time. The last fraction is exactly 1, so
  // the finger ends on `to`.
  const int frames = std::max(2, static_cast<int>(seconds / scheduler().frameInterval()));
  for (int frame = 1; frame <= frames; ++frame) {
    finger().move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    nextFrame();
  }
}

void Driver::lift(Vec2 point) {
  finger().release(point);
  settle();
}

void Driver::type(const std::string& text) {
  if (!Keyboard::Instance().focus()) fail("no edit box is being edited");
  Keyboard::Instance().type(text);
  settle();
}

void Driver::fill(const std::string& name, const std::string& text) {
  // Tapping gives the box the focus that type() insists on; the old text is then selected and
  // deleted, so the new text replaces it.
  tap(node<EditBox>(name));
  pressKey(Key::SelectAll);
  pressKey(Key::Backspace);
  type(text);
  pressKey(Key::Enter);
}

void Driver::pressKey(Key key) {
  Keyboard::Instance().press(key);
  settle();
}

void Driver::step(double seconds) { Director::Instance().step(seconds); }

double Driver::nextFrame() {
  const double seconds = scheduler().frameInterval();
  step(seconds);
  return seconds;
}

// Runs whole frames, the last one past the end if need be: 0.05 s at 0.02 s a frame takes 3. The
// slack keeps a rounding remainder from costing one more, and 0 seconds runs none.
void Driver::advance(double seconds) {
  while (seconds > kRoundingSlack) seconds -= nextFrame();
}

void Driver::waitUntil(const std::function<bool()>& condition, double timeout, const std::string& what) {
  // The condition is asked before the time is checked, so one that already holds costs no frame,
  // and one that comes true on the last frame still counts.
  for (double waited = 0; !condition(); waited += nextFrame()) {
    if (waited >= timeout) fail(fmt::format("waited {} s in vain for {}", timeout, what));
  }
}

void Driver::waitFor(const std::string& name, double timeout) {
  waitUntil([&] { return shows(name); }, timeout, "'" + name + "'");
}

void Driver::waitForText(const std::string& text, double timeout) {
  waitUntil([&] { return showsText(text); }, timeout, "the text \"" + text + "\"");
}

void Driver::picture(const std::string& name) {
  Director::Instance().snapshot().savePng(screensFolder() / (name + ".png"));
}

bool Driver::shows(const std::string& name) const {
  return !sight::shownNodes([&](const Node& node) { return node.name() == name; }).empty();
}

bool Driver::showsText(const std::string& text) const {
  return std::ranges::any_of(texts(),
                             [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<std::string> Driver::texts() const {
  std::vector<std::string> shown;
  for (const Node* label : sight::shownNodes([](const Node& node) { return !sight::textOf(node).empty(); })) {
    shown.push_back(sight::textOf(*label));
  }
  return shown;
}

std::string Driver::textOf(const std::string& name, size_t index) const {
  const Node& holder = node(name, index);
  std::string joined;
  for (const Node* label : sight::shownNodes([&](const Node& node) { return node.isWithin(holder); })) {
    const std::string text = sight::textOf(*label);
    // Joins the shown texts with single spaces, so labels "Level" and "7" read "Level 7".
    if (!text.empty()) joined += (joined.empty() ? "" : " ") + text;
  }
  return joined;
}

Vec2 Driver::spotOn(const Node& node) const {
  const auto spot = sight::spotOn(node);
  if (!spot) fail(sight::describe(node) + " is hidden, clipped away or off the screen");
  return *spot;
}

Node& Driver::pick(const sight::NodeTest& test, size_t index, const std::string& what) const {
  const auto nodes = sight::byProminence(test);
  if (nodes.empty()) fail(what + " does not show");
  // `index` counts from 0 in order of prominence, so with two matches index 2 already fails.
  if (index >= nodes.size()) fail(fmt::format("{} shows only {} times", what, nodes.size()));
  return *nodes[index];
}

void Driver::fail(const std::string& problem) const {
  throw Failure(fmt::format("{}\nThe screen reads: {}", problem, fmt::join(texts(), " | ")));
}

}  // namespace support
