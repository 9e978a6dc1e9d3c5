/*
 * Turns one layout element into a node in two steps. makeNode finds the element's tag in a table
 * and hands its Properties to the maker for that kind, which builds the node and reads the
 * attributes special to it. placeNode then works on the finished node and applies the shared
 * attributes, such as anchor, position and colour. Both steps read through Properties, which looks
 * in the element first and then in its styles, and notes what was asked for. An absent attribute
 * falls back on a default or leaves the node as it was built, unless it is required.
 */
#include "engine/layout/NodeMakers.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/draw/ClipMask.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Properties.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/RichLabel.h"
#include "engine/text/ScrollNumberl.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/Menu.h"
#include "engine/widget/Stack.h"
#include "engine/widget/TableView.h"

namespace engine {
namespace {

// An element without a font attribute gets the same size as a default TextFormat.
constexpr float kDefaultFontSize = TextFormat().fontSize;
constexpr float kDefaultDigits = 9;

// Without a size, a container that has neither pos nor anchor covers its parent's whole size,
// while one that is placed somewhere gets the default Size() instead.
template <class T>
NodePtr makeContainer(Properties& p) {
  const bool onlyGroups = !p["pos"] && !p["anchor"];
  return make<T>(p.size().value_or(onlyGroups ? p.parentSize() : Size()));
}

NodePtr makeFill(Properties& p) {
  return make<ColorLayer>(p.required("color").color(), p.size().value_or(p.parentSize()));
}

// The words of both axes share one scale across the stack: left and bottom are 0, right and top
// are 1, and no align means the middle. The anchor set here is also what placeNode derives the
// position from when there is no pos.
template <Stack::Kind Kind>
NodePtr makeStack(Properties& p) {
  const auto align = p["align"];
  const float across =
      align ? align->choice<float>({{"left", 0}, {"bottom", 0}, {"center", 0.5f}, {"right", 1}, {"top", 1}})
            : 0.5f;
  auto stack = make<Stack>(Kind, p.number("gap", 0), across);
  stack->setAnchor(anchor::kCenter);
  return stack;
}

NodePtr makeSprite(Properties& p) {
  auto sprite = make<Sprite>(p.string("image"));
  if (const auto size = p.size()) sprite->setSize(*size);
  if (const auto flip = p["flip"]) {
    // The vector serves as two switches: "x" gives {1, 0}, which turns the X flip on and the Y
    // flip off.
    const Vec2 axes = flip->choice<Vec2>({{"x", {1, 0}}, {"y", {0, 1}}, {"xy", {1, 1}}});
    sprite->setFlipX(axes.x > 0);
    sprite->setFlipY(axes.y > 0);
  }
  if (const auto blend = p["blend"]) {
    sprite->setBlend(blend->choice<Blend>({{"normal", Blend::Normal}, {"add", Blend::Add}}));
  }
  sprite->setGray(p.flag("gray"));
  return sprite;
}

NodePtr makePanel(Properties& p) { return make<NineSlice>(p.string("image"), p.size().value_or(Size())); }

NodePtr makeBar(Properties& p) {
  using Kind = ProgressTimer::Kind;
  auto bar = make<ProgressTimer>(p.string("image"), p.flag("radial") ? Kind::Clockwise : Kind::LeftToRight);
  if (const auto size = p.size()) bar->setSize(*size);
  bar->setPercentage(p.number("percent", 0));
  return bar;
}

NodePtr makeParticles(Properties& p) { return make<ParticleSystem>(p.required("file").raw()); }

// Reads "colour" or "colour width", so "#000 2" gives a black outline of width 2 and "#000" one of
// the default width. The word "none" lets an element drop an outline that its style would bring,
// since the element's own value is found first. An empty value has no parts and fails.
void outlineLabel(Label& label, Properties& p) {
  const auto outline = p["outline"];
  if (!outline || outline->raw() == "none") return;
  const auto parts = outline->parts();
  if (parts.empty() || parts.size() > 2) outline->fail("a colour and a width");
  label.setOutline(parts[0].color(), parts.size() == 2 ? parts[1].number() : Label::kDefaultOutlineWidth);
}

// Alignment follows the anchor unless align or valign says otherwise. Only exactly 0 and 1 count
// as edges: the anchor "0 0.5" gives Left and Center, and "0.1 0.5" gives Center for both. The
// caller passes the anchor to assume when the element names none.
TextFormat readFormat(Properties& p, Vec2 defaultAnchor) {
  const Vec2 pivot = p["anchor"] ? p["anchor"]->anchor() : defaultAnchor;
  TextFormat format{.fontSize = p.number("font", kDefaultFontSize),
                    .box = p.size().value_or(Size()),
                    .align = pivot.x == 0   ? Align::Left
                             : pivot.x == 1 ? Align::Right
                                            : Align::Center,
                    .valign = pivot.y == 0   ? VAlign::Bottom
                              : pivot.y == 1 ? VAlign::Top
                                             : VAlign::Center};
  // A share is taken of the parent's width, so "80%" under a parent 500 wide limits the text to
  // 400.
  if (const auto fit = p["fit"]) format.maxWidth = fit->length(p.parentSize().width);
  if (const auto align = p["align"]) {
    format.align =
        align->choice<Align>({{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
  }
  if (const auto valign = p["valign"]) {
    format.valign = valign->choice<VAlign>(
        {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}});
  }
  return format;
}

NodePtr makeLabel(Properties& p) {
  auto label = make<Label>(p.text("text"), readFormat(p, anchor::kCenter));
  outlineLabel(*label, p);
  return label;
}

NodePtr makeRich(Properties& p) {
  // Made empty first, because readFormat needs the label's own anchor as its default.
  auto label = make<RichLabel>("", kDefaultFontSize);
  label->setFormat(readFormat(p, label->anchor()));
  label->setText(p.text("text"));
  outlineLabel(*label, p);
  return label;
}

NodePtr makeDigits(Properties& p) { return make<BitmapLabel>(p.text("text"), p.required("file").string()); }

NodePtr makeNumber(Properties& p) {
  auto label = make<ScrollNumberl>(kDefaultFontSize, colors::kWhite, p.number("digits", kDefaultDigits));
  label->setFormat(readFormat(p, label->anchor()));
  if (const auto value = p["value"]) label->setNumber(value->integer());
  outlineLabel(*label, p);
  return label;
}

// The order matters for the caption: the button must have its final size before textPos is read,
// as shares in textPos refer to that size.
NodePtr makeButton(Properties& p) {
  auto button = make<Button>(p.string("image"), p.string("pressed"), p.string("disabled"));
  button->setSliced(p.flag("slice", true));
  if (const auto size = p.size()) button->setSize(*size);
  button->setEnabled(p.flag("enabled", true));

  // Styled even without a text, which code may give it later.
  Label& caption = button->caption();
  caption.setFontSize(p.number("font", kDefaultFontSize));
  caption.setText(p.text("text"));
  if (const auto color = p["textColor"]) caption.setColor(color->color());
  if (const auto place = p["textPos"]) {
    // On a button of 100 by 40, "50% -20" gives (50, -20). The bounds check below must come after
    // this, since it tests the new position.
    caption.setPosition(place->point(button->size()));
    if (!button->localBounds().contains(caption.position())) caption.setMaxWidth(0);
  }
  outlineLabel(caption, p);
  return button;
}

NodePtr makeMenu(Properties& p) {
  // The cast holds because makeContainer<Menu> makes a Menu and merely returns it as a NodePtr.
  auto menu = std::static_pointer_cast<Menu>(makeContainer<Menu>(p));
  menu->setTouchEnabled(p.flag("enabled", true));
  return menu;
}

// Unlike the other makers that read a size, this one has no fallback and fails without it.
NodePtr makeEdit(Properties& p) {
  auto box = make<EditBox>(p.required("size").size(p.parentSize()), make<NineSlice>(p.string("image")));
  box->setFontSize(p.number("font", kDefaultFontSize));
  if (const auto color = p["textColor"]) box->setTextColor(color->color());
  box->setPlaceholder(p.text("placeholder"));
  // Negative lengths are raised to 0 before the cast, because converting a negative float to an
  // unsigned type is undefined. Fractions are cut off, so 2.9 becomes 2.
  box->setMaxLength(static_cast<size_t>(std::max(p.number("maxLength", 0), 0.f)));
  box->setPassword(p.flag("password"));
  box->setNumeric(p.flag("numeric"));
  box->setMultiline(p.flag("multiline"));
  return box;
}

Direction readDirection(Properties& p) {
  const auto direction = p["direction"];
  if (!direction) return Direction::Vertical;
  return direction->choice<Direction>(
      {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}, {"both", Direction::Both}});
}

NodePtr makeScroll(Properties& p) {
  auto view = make<ScrollView>(p.size().value_or(p.parentSize()), readDirection(p));
  view->setBounce(p.flag("bounce", true));
  // Shares refer to the view and not to its parent: "100% 200%" in a view of 300 by 400 makes a
  // container of 300 by 800.
  if (const auto content = p["content"]) view->setContainerSize(content->size(view->size()));
  return view;
}

NodePtr makeTable(Properties& p) {
  using enum TableView::FillOrder;
  const auto order = p["order"];
  auto table = make<TableView>(
      p.size().value_or(p.parentSize()), readDirection(p),
      order ? order->choice<TableView::FillOrder>({{"top-down", TopDown}, {"bottom-up", BottomUp}})
            : TopDown);
  table->setBounce(p.flag("bounce", true));
  return table;
}

// Ties a tag to its maker. A plain function pointer is enough, as the makers keep no state and
// take what they need from Properties.
struct Maker {
  std::string_view tag;
  NodePtr (*make)(Properties&);
};

// A new kind of element needs a row here. Tags should be unique, because the search stops at the
// first match.
constexpr Maker kMakers[] = {
    {"node", makeContainer<Node>},
    {"clip", makeContainer<ClipMask>},
    {"fill", makeFill},
    {"row", makeStack<Stack::Kind::Row>},
    {"column", makeStack<Stack::Kind::Column>},
    {"sprite", makeSprite},
    {"panel", makePanel},
    {"bar", makeBar},
    {"particles", makeParticles},
    {"label", makeLabel},
    {"rich", makeRich},
    {"digits", makeDigits},
    {"number", makeNumber},
    {"button", makeButton},
    {"menu", makeMenu},
    {"edit", makeEdit},
    {"scroll", makeScroll},
    {"table", makeTable},
};

}  // namespace

NodePtr makeNode(Properties& properties) {
  const Element& element = properties.element();
  const auto maker = std::ranges::find(kMakers, element.tag, &Maker::tag);
  // The iterator is dereferenced right after this, so the code counts on fail not returning.
  if (maker == std::end(kMakers)) element.fail("there is no element <" + element.tag + "> here");
  return maker->make(properties);
}

// The anchor comes first because the default position depends on it. Without pos, a node goes to
// the point of its parent that matches its own anchor; a root, or a node that ignores its anchor,
// stays where it is.
void placeNode(Node& node, Properties& p, bool isRoot) {
  if (const auto pivot = p["anchor"]) {
    node.setAnchor(pivot->anchor());
    // An explicit anchor has to count even on a node that was built to ignore it.
    node.setIgnoreAnchor(false);
  }
  if (const auto place = p["pos"]) {
    node.setPosition(place->point(p.parentSize()));
  } else if (!isRoot && !node.ignoresAnchor()) {
    node.setPosition(p.parentSize().at(node.anchor()));
  }
  if (const auto scale = p["scale"]) node.setScale(scale->pair().x, scale->pair().y);
  if (const auto rotation = p["rotation"]) node.setRotation(rotation->number());
  if (const auto skew = p["skew"]) node.setSkew(skew->pair());
  if (const auto z = p["z"]) node.setZOrder(z->integer());
  if (const auto tag = p["tag"]) node.setTag(tag->integer());
  if (const auto visible = p["visible"]) node.setVisible(visible->flag());
  if (const auto opacity = p["opacity"]) node.setOpacity(opacity->integer());
  // This is the colour of the node itself; the caption of a button takes its colour from textColor
  // in makeButton.
  if (const auto color = p["color"]) node.setColor(color->color());
}

}  // namespace engine
