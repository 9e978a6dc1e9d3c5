/*
 * Turns a parsed layout file into a tree of nodes, following includes and repeats, and ties
 * outlets, callbacks and timelines to the owner's binding. Each element is made, placed, given its
 * touch priority and bound before its children are built. Scope goes down by value, so styles,
 * priority, parent size and the document reach descendants but not siblings. Timelines come after
 * a file's nodes, because they look those up by name.
 */
#include "engine/layout/LayoutBuilder.h"
#include "engine/draw/Sprite.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/layout/Layouts.h"
#include "engine/layout/NodeMakers.h"
#include "engine/layout/Properties.h"
#include "engine/layout/Tracks.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Stack.h"

namespace engine {
namespace {

// Depth stands in for a search for cycles: an honest chain of 17 nested includes fails just like a
// file that includes itself.
constexpr int kDeepestInclude = 16;

// An inner <repeat> keeps "{i}" for its own count.
Element numberedCopy(Element element, size_t number) {
  for (auto& [_, value] : element.attributes) value = numbered(std::move(value), number);
  // The inner repeat's own attributes have taken the outer number by now, so its count may depend
  // on it.
  if (element.tag == "repeat") return element;
  for (Element& child : element.children) child = numberedCopy(std::move(child), number);
  return element;
}

// Calls `visit` with each copy of each child of a <repeat>, and how far that copy is moved.
void expandRepeat(Properties repeat, const std::function<void(const Element&, Vec2)>& visit) {
  const int count = repeat.required("count").integer();
  const auto columns = static_cast<int>(repeat.number("columns", 0));
  const Vec2 step = repeat["step"] ? repeat["step"]->point(repeat.parentSize()) : Vec2();
  repeat.rejectUnknown();
  for (int i = 0; i < count; ++i) {
    // With columns 3 and step (10, 20), i = 4 gives cell (1, 1) and a shift of (10, 20). Without
    // columns the shift is (40, 80), along a diagonal. A count of zero or less yields no copies.
    const Vec2 cell = columns > 0 ? Vec2(i % columns, i / columns) : Vec2(i, i);
    for (const Element& child : repeat.element().children) {
      visit(numberedCopy(child, i + 1), {step.x * cell.x, step.y * cell.y});
    }
  }
}

void checkTimelineName(const Timelines& timelines, const Element& element, std::string_view attribute) {
  const auto name = element.attributes.find(attribute);
  if (name != element.attributes.end() && !timelines.has(name->second)) {
    element.fail("there is no timeline " + name->second);
  }
}

}  // namespace

std::shared_ptr<Layout> LayoutBuilder::load(const std::string& file, Size parent) const {
  return buildFile(file, {.parentSize = parent}, std::nullopt);
}

NodePtr LayoutBuilder::buildAlone(const Element& element) const {
  return build(element, {.styles = &_sharedStyles});
}

std::shared_ptr<Layout> LayoutBuilder::buildFile(const std::string& file, Scope scope,
                                                 std::optional<Size> size) const {
  // The reference stays good while included files are parsed too, since they enter a map that does
  // not move its elements.
  const Element& root = Layouts::Instance().parsed(file);
  if (root.tag != "layout") root.fail("the root should be <layout>");
  const StyleSheet styles(root, &_sharedStyles);
  Properties properties(root, styles, scope.parentSize);

  const std::string name = properties.own("name") ? properties.own("name")->string() : "";
  // At the top, an unnamed file or an unnamed binding is enough for the owner to match. An
  // included file needs its name to be the owner's or that of a registered document; an unnamed
  // one gets null, and its "1:" names stay unbound.
  const bool isOwners = scope.includeDepth == 0 && (name.empty() || _owner.name().empty());
  scope.styles = &styles;
  scope.document = isOwners ? &_owner : _owner.findDocument(name);
  if (const auto priority = properties["priority"]) scope.priority = priority->integer();

  const auto layout = make<Layout>(file);
  layout->setSize(size.value_or(properties.size().value_or(Size())));
  layout->setAnchor(anchor::kCenter);
  layout->setIgnoreAnchor(true);
  placeNode(*layout, properties, true);
  setUpTouch(*layout, properties, scope);
  bind(*layout, properties, scope);
  const std::string autoplay = properties.string("autoplay");
  properties.rejectUnknown();

  // Up to here lengths refer to the size around the layout; its children measure against the
  // layout itself.
  scope.parentSize = layout->size();
  for (const Element& child : root.children) {
    if (child.tag != "timeline" && !StyleSheet::isDefinition(child)) addChild(*layout, child, scope);
  }
  for (const Element& child : root.children) {
    if (child.tag == "timeline") addTimeline(*layout, child, scope);
  }
  // Checked once all timelines exist, so that one may name a later one as its next.
  for (const Element& child : root.children) checkTimelineName(layout->timelines(), child, "next");
  checkTimelineName(layout->timelines(), root, "autoplay");
  // A bound field is filled before autoplay starts, so a handler that the timeline sets off can
  // use it.
  if (scope.document) scope.document->deliver(layout->timelines());
  if (!autoplay.empty()) layout->timelines().play(autoplay);
  return layout;
}

NodePtr LayoutBuilder::build(const Element& element, Scope scope) const {
  Properties properties(element, *scope.styles, scope.parentSize);
  if (const auto priority = properties["priority"]) scope.priority = priority->integer();
  const NodePtr node = element.tag == "include" ? include(properties, scope) : makeNode(properties);
  // For an include, these attributes come on top of what the file's root has already set on the
  // same node.
  placeNode(*node, properties);
  setUpTouch(*node, properties, scope);
  bind(*node, properties, scope);
  // An own name comes last and wins over the names that bind gives from an outlet or a callback.
  if (const auto name = properties.own("name")) node->setName(name->string());
  properties.rejectUnknown();

  auto* const list = dynamic_cast<ScrollView*>(node.get());
  auto* const stack = dynamic_cast<Stack*>(node.get());
  Node& holder = list ? list->container() : *node;
  // A stack passes on the size around it, as arrange runs only once the children are in.
  if (!stack) scope.parentSize = holder.size();
  for (const Element& child : element.children) addChild(holder, child, scope);
  if (stack) stack->arrange();
  return node;
}

NodePtr LayoutBuilder::include(Properties& properties, Scope scope) const {
  if (++scope.includeDepth > kDeepestInclude) properties.element().fail("the layout includes itself");
  return buildFile(properties.required("file").string(), scope, properties.size());
}

void LayoutBuilder::addChild(Node& parent, const Element& element, const Scope& scope) const {
  if (element.tag != "repeat") {
    parent.addChild(build(element, scope));
    return;
  }
  expandRepeat({element, *scope.styles, scope.parentSize}, [&](const Element& copy, Vec2 shift) {
    Node* node = parent.addChild(build(copy, scope));
    node->setPosition(node->position() + shift);
  });
}

void LayoutBuilder::setUpTouch(Node& node, Properties& properties, const Scope& scope) const {
  auto* const widget = dynamic_cast<Widget*>(&node);
  if (widget && scope.priority) widget->setTouchPriority(*scope.priority);
  if (properties.flag("swallow")) swallowTouches(node, scope.priority.value_or(Button::kDefaultPriority));
}

void LayoutBuilder::bind(Node& node, Properties& properties, const Scope& scope) const {
  const auto connect = [&](std::string_view attribute, auto& signal) {
    const auto key = properties[attribute];
    if (!key) return;
    const auto [binding, name] = member(*key, scope);
    if (node.name().empty()) node.setName(name);
    if (!binding) return;
    const LayoutBinding::Handler handler = binding->handler(name);
    if (!handler)
      return base::log::warning("{}: no handler for the callback {}", properties.element().place, name);
    // The closure holds a copy of the handler, since the binding may be gone when the button is
    // tapped.
    signal.connect(&node, [handler](Node& sender) { handler(sender); });
  };
  if (auto* button = dynamic_cast<Button*>(&node)) {
    connect("on", button->tapped);
    connect("onDown", button->touchedDown);
  } else if (auto* box = dynamic_cast<EditBox*>(&node)) {
    connect("on", box->returned);
  }

  const auto key = properties.own("outlet");
  if (!key) return;
  const auto [binding, name] = member(*key, scope);
  // Set even when no binding takes the outlet, so timelines can still find the node by it.
  node.setName(name);
  if (binding && !binding->deliver(name, node)) {
    properties.element().fail("the code wants another kind of element for the outlet " + name);
  }
}

void LayoutBuilder::addTimeline(Layout& layout, const Element& element, const Scope& scope) const {
  Properties properties(element, *scope.styles, scope.parentSize);
  Timeline timeline{.next = properties.string("next")};
  for (const Element& child : element.children) addToTimeline(timeline, layout, child, scope);
  // Stable, so that calls at the same time keep their order in the file.
  std::ranges::stable_sort(timeline.calls, {}, &Timeline::Call::time);
  // A stated duration replaces what the children have set; a call at 2 with a duration of 1 then
  // fails.
  if (const auto duration = properties["duration"]) timeline.duration = duration->number();
  if (!timeline.calls.empty() && timeline.calls.back().time > timeline.duration) {
    element.fail("a call comes after the timeline's end");
  }
  layout.timelines().add(properties.required("name").string(), std::move(timeline));
  properties.rejectUnknown();
}

void LayoutBuilder::addToTimeline(Timeline& timeline, Layout& layout, const Element& element,
                                  const Scope& scope) const {
  Properties properties(element, *scope.styles, scope.parentSize);
  if (element.tag == "repeat") {
    return expandRepeat(properties,
                        [&](const Element& copy, Vec2) { addToTimeline(timeline, layout, copy, scope); });
  }
  if (element.tag == "animate") {
    const auto name = properties["node"];
    // Without a node attribute the tracks go to the layout itself, so a null here means that a
    // name was given but not found.
    Node* node = name ? layout.find(name->raw()) : &layout;
    if (!node) name->fail("the name of a node");
    addTracks(timeline, *node, properties);
  } else if (element.tag == "frames") {
    const Value name = properties.required("node");
    Sprite* sprite = layout.find<Sprite>(name.raw());
    if (!sprite) name.fail("the name of a sprite");
    addFrameTrack(timeline, *sprite, properties);
  } else if (element.tag == "call") {
    const auto [binding, name] = member(properties.required("on"), scope);
    Timeline::Call& call =
        timeline.calls.emplace_back(Timeline::Call{properties.required("at").number(), name});
    timeline.duration = std::max(timeline.duration, call.time);
    // An unbound callback raises no warning here; the call keeps its name and place in the
    // timeline.
    if (const auto handler = binding ? binding->handler(name) : LayoutBinding::Handler()) {
      call.handler = {&layout, [handler, &layout] { handler(layout); }};
    }
  } else {
    element.fail("a timeline holds no <" + element.tag + ">");
  }
  properties.rejectUnknown();
}

LayoutBuilder::Member LayoutBuilder::member(const Value& key, const Scope& scope) const {
  const auto parts = key.parts(':');
  // "tap" and "2:tap" both mean the owner's, "1:tap" that of the file's document, whose binding
  // may be null; "a:b:c" fails.
  if (parts.size() == 1) return {&_owner, key.string()};
  if (parts.size() != 2) key.fail("a name");
  return {parts[0].choice<const LayoutBinding*>({{"1", scope.document}, {"2", &_owner}}), parts[1].string()};
}

}  // namespace engine
