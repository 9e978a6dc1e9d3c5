/*
 * Dims the screen and lays boxes and bubbles over it, built from rows of the help table. Both
 * kinds share the same makers for frame, title and content; a row or frame picture that is not
 * found adds nothing. A bubble is measured from its text, given an arrow, moved to the point it
 * explains and only then pushed back inside the screen's sides. The view swallows touches while it
 * is up. Entering removes the guide's layer, and leaving runs the guide's step.
 */
#include "client/view/component/frames/HelpView.h"

#include <cmath>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/Prompts.h"
#include "client/model/guide/Guide.h"
#include "config/text.pb.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/text/RichLabel.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kDimOpacity = 100;
constexpr int kTouchPriority = -300;
constexpr float kTapDistance = 10;
constexpr float kTitleFont = 22;
constexpr float kContentFont = 20;
constexpr Color kTitleColor{255, 234, 0};
constexpr Color kContentColor{69, 27, 0};

namespace box {
constexpr Size kSize{610, 170};
constexpr Size kWindow{540, 90};
// (610 - 540) / 2 = 35 on either side of the text.
constexpr float kMargin = (kSize.width - kWindow.width) / 2;
constexpr float kWindowY = 20;
constexpr float kPadding = 86;
// Below the top of the box, and of the screen.
constexpr float kTitleDepth = 40;
constexpr float kContentDepth = 56;
constexpr float kDepth = 50;
}  // namespace box

namespace bubble {
constexpr float kTextWidth = 270;
constexpr float kMargin = 20;
constexpr float kTitleRoom = 30;
constexpr int kArrowZ = 101;
constexpr int kTextZ = kArrowZ + 1;
constexpr char kArrowName[] = "helpArrow";
}  // namespace bubble

// How the arrow is turned and placed, together with where the bubble's lower left corner goes so
// that the arrow ends at the explained point. The two positions depend on each other and have to
// change together.
struct ArrowPlacement {
  Vec2 anchor;
  bool flipX;
  bool flipY;
  float rotation;
  Vec2 arrowAt;   // In the bubble.
  Vec2 bubbleAt;  // From the point that it explains.
};

// The arrow overlaps the bubble's edge by 14, or by 13 at the top, and the rest of its length
// sticks out. The bubble is shifted the opposite way by about as much as the arrow's place and
// length.
ArrowPlacement placementOf(ArrowDir direction, Size bubble, Size arrow) {
  using namespace anchor;
  // Structured bindings: width and height are the bubble's, w and h the arrow's. An arrow at a
  // side is turned by 90 degrees, so there w runs along the upright edge and h points outwards.
  const auto [width, height] = bubble;
  const auto [w, h] = arrow;
  // How far the arrow can slide along a level edge, and along an upright one.
  const float across = width - w, up = height - w;
  const float right = width - 14, top = height - 13, above = h - 14;
  // clang-format off
  switch (direction) {
    // An arrow 40 high with its foot 14 inside the left edge reaches 26 past it, so the bubble
    // starts 26 to the right of the point.
    case ArrowDir::LeftLeftDown:   return {kBottomLeft,  true,  false, -90, {14, 0.3 * up},      {above, -0.3 * up}};
    case ArrowDir::LeftLeftUp:     return {kBottomLeft,  false, false, -90, {14, 0.6 * up},      {above, -0.6 * (up + w)}};
    case ArrowDir::RightRightDown: return {kBottomRight, false, false, 90,  {right, 0.3 * up},   {-h - right, -0.3 * up}};
    case ArrowDir::RightRightUp:   return {kBottomRight, true,  false, 90,  {right, 0.6 * up},   {-h - right, -0.6 * (up + w)}};
    // For a bubble of 310 by 120 and an arrow of 30 by 40, the arrow stands at 56, 107 and the
    // bubble goes to -56, -147. The arrow's upper end, at 107 + 40, is then level with the point.
    case ArrowDir::LeftUp:         return {kBottomLeft,  true,  false, 0,   {0.2 * across, top}, {-0.2 * across, -top - h}};
    case ArrowDir::CenterUp:       return {kBottomLeft,  true,  false, 0,   {0.5 * across, top}, {-0.5 * across, -top - h}};
    case ArrowDir::RightUp:        return {kBottomLeft,  false, false, 0,   {0.8 * across, top}, {-0.8 * width, 13 - top - h}};
    // In the three rows for the lower edge the flipped arrow hangs from 14 above the bottom. At 40
    // high it reaches 26 below, and the bubble is raised by that.
    case ArrowDir::LeftDown:       return {kTopLeft,     true,  true,  0,   {0.2 * across, 14},  {-0.2 * width, above}};
    case ArrowDir::CenterDown:     return {kTopLeft,     false, true,  0,   {0.5 * across, 14},  {-0.5 * across - 0.8 * w, above}};
    case ArrowDir::RightDown:      return {kTopLeft,     false, true,  0,   {0.8 * across, 14},  {-0.8 * width, above}};
  }
  // clang-format on
  return {kBottomLeft, true, false, -90, {14, 0.3 * up}, {-14 - 0.2 * w, h - 0.3 * up}};
}

// The bubble must have its final size by now, since the placement is worked out from it. Without
// the arrow's picture the bubble keeps the position it had.
void setArrow(Node& bubble, ArrowDir direction) {
  const SpriteFrame picture("img/help/help_arrow.png");
  if (!picture) return;
  const ArrowPlacement placement = placementOf(direction, bubble.size(), picture.size());
  Sprite* arrow = bubble.addChild(make<Sprite>(picture), bubble::kArrowZ);
  // keepOnScreen finds the arrow again by this name.
  arrow->setName(bubble::kArrowName);
  arrow->setAnchor(placement.anchor);
  arrow->setFlipX(placement.flipX);
  arrow->setFlipY(placement.flipY);
  arrow->setRotation(placement.rotation);
  arrow->setPosition(placement.arrowAt);
  bubble.setPosition(placement.bubbleAt);
}

// The frame comes back without its final size, which callers set once the content is measured. Its
// lower left anchor is what setArrow and keepOnScreen reckon from.
NodePtr makeFrame(const char* file, const char* name) {
  const SpriteFrame picture(file);
  if (!picture) return nullptr;
  const auto frame = make<NineSlice>(picture);
  frame->setName(name);
  frame->setAnchor(anchor::kBottomLeft);
  return frame;
}

NodePtr makeTitle(const std::string& text, float maxWidth, Vec2 anchor, Vec2 position) {
  const auto title = make<Label>(text, kTitleFont, kTitleColor);
  title->setOutline(colors::kBlack);
  title->setMaxWidth(maxWidth);
  title->setAnchor(anchor);
  title->setPosition(position);
  return title;
}

NodePtr makeContent(const std::string& markup, float width) {
  // The height of 0 leaves the height to the text; callers read it back to size what surrounds it.
  const auto content = make<RichLabel>(markup, kContentFont, Size(width, 0));
  content->setColor(kContentColor);
  return content;
}

NodePtr makeScroller(const NodePtr& content) {
  const auto sheet = make<Node>(content->size());
  // The content hangs down from its position, so at its own height it fills the sheet from the top
  // to 0.
  sheet->addChild(content)->setPositionY(content->size().height);
  const auto scroller = make<ScrollView>(box::kWindow, Direction::Vertical, sheet);
  // The view itself swallows touches at kTouchPriority, so the scroller listens one step apart
  // from it, at -301.
  scroller->setTouchPriority(kTouchPriority - 1);
  scroller->setPosition(box::kMargin, box::kWindowY);
  return scroller;
}

NodePtr initItemBox(const cfg::HelpConfig& row, bool expands) {
  using namespace box;
  const NodePtr frame = makeFrame("img/help/help_frame1.png", "helpBox");
  if (!frame) return nullptr;
  const NodePtr content = makeContent(row.content() + "\n", kWindow.width);
  // The padding of 86 is the 56 above the text and 30 below it. A text 200 high makes a box of
  // 286, while one of 84 or less keeps the usual 170.
  const float height = expands ? std::max(kSize.height, kPadding + content->size().height) : kSize.height;
  if (expands) {
    frame->addChild(content)->setPosition(kMargin, height - kContentDepth);
  } else {
    frame->addChild(makeScroller(content));
  }
  frame->addChild(
      makeTitle(row.title(), kWindow.width, anchor::kBottomLeft, {kMargin, height - kTitleDepth}));
  frame->setSize({kSize.width, height});
  // Centred across the screen, with its top 50 below the screen's: on a height of 960 a box of 170
  // starts at 740.
  frame->setPosition((screenSize().width - kSize.width) / 2, screenSize().height - height - kDepth);
  return frame;
}

NodePtr initItem(const cfg::HelpConfig& row, ArrowDir direction) {
  using namespace bubble;
  const NodePtr frame = makeFrame("img/help/help_frame0.png", "helpBubble");
  if (!frame) return nullptr;
  Node* content = frame->addChild(makeContent(row.content(), kTextWidth), kTextZ);
  const Size text = content->size();
  content->setPosition(kMargin, text.height + kMargin);
  frame->addChild(makeTitle(row.title(), kTextWidth, anchor::kLeft, {kMargin, text.height + 2 * kMargin}),
                  kTextZ);
  // A text of 270 by 80 gives a frame of 310 by 150. The text's top is then at 100 and the title's
  // middle at 120, with 30 left above it.
  frame->setSize({text.width + 2 * kMargin, text.height + 2 * kMargin + kTitleRoom});
  setArrow(*frame, direction);
  return frame;
}

}  // namespace

HelpView::HelpView() : BaseView("HelpView") {
  add<ColorLayer>(colors::kBlack.withAlpha(kDimOpacity));
  regTouchEvent();
}

void HelpView::addHelpBox(int helpId, Vec2 offset, bool expands) {
  const auto* row = AllConfig::help().find(helpId);
  if (const NodePtr box = row ? initItemBox(*row, expands) : nullptr) {
    // The box already carries its place at the top of the screen, so the offset is added to it.
    addChild(box)->setPosition(box->position() + offset);
  }
}

void HelpView::addHelpItem(int helpId, const Node* node, Vec2 offset, ArrowDir direction) {
  if (!node) return base::log::warning(" nil object or position");
  // A node's position is in its parent's coordinates, so the parent converts it; a node without a
  // parent is taken as it stands.
  const Vec2 point = node->parent() ? node->parent()->toWorld(node->position()) : node->position();
  const auto* row = AllConfig::help().find(helpId);
  if (const NodePtr bubble = row ? initItem(*row, direction) : nullptr) {
    // The position set by setArrow is relative to the point, so it is added and not replaced.
    addChild(bubble)->setPosition(bubble->position() + point + offset);
    keepOnScreen(*bubble);
  }
}

// A bubble that would reach past a side of the screen is moved in, and its arrow slides back along the
// bubble's edge by as much, so that it still points where it did.
void HelpView::keepOnScreen(Node& bubble) {
  const float left = bubble.position().x;
  const float right = left + bubble.size().width;
  // Starting at -30 gives a shift of 30, and ending at 660 on a screen of 640 gives -20. The left
  // side is served first, and height is not looked at.
  const float shift = left < 0 ? -left : std::min(0.0f, screenSize().width - right);
  if (shift == 0) return;
  bubble.setPositionX(left + shift);
  if (Node* arrow = bubble.childByName(bubble::kArrowName)) arrow->setPositionX(arrow->position().x - shift);
}

void HelpView::regTouchEvent() {
  const auto closeOnTap = [this](const Touch& touch) {
    const Vec2 moved = touch.location - touch.start;
    // Only a touch that ends within 10 of its start on both axes closes the view, so a drag that
    // scrolls a long text leaves it open.
    if (std::abs(moved.x) <= kTapDistance && std::abs(moved.y) <= kTapDistance) removeFromParent();
  };
  listenToTouches(*this, {.priority = kTouchPriority, .swallows = true, .ended = closeOnTap});
}

void HelpView::onEnter() { Guide::Instance().removeGuideLayer(); }

void HelpView::onExit() { prompts().runGuideStep(); }

}  // namespace client
