/*
 * Shows speech bubbles that the next touch dismisses, and sends the config ids of cards and
 * equipment to their own detail views instead. The show functions work out a point, create the
 * layer, register its touch listener, build the bubble and only then attach the layer. buildBubble
 * sizes the frame to its text and hangs it by the placement for its direction, from which
 * initArrowDirection also sets the arrow. Entering the scene lets keepOnScreen shift the bubble,
 * which needs the layer's world transform, and a touch runs dismiss, which removes the whole
 * layer.
 */
#include "client/view/component/tips/TipsInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/ItemLook.h"
#include "client/model/item/Reward.h"
#include "client/model/package/Package.h"
#include "client/view/component/card/EquipOrbitCard.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/item.pb.h"
#include "engine/action/Actions.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/text/Markup.h"
#include "engine/text/RichLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr int kItemTipPriority = -1130;
constexpr int kStringTipZ = 200;
constexpr float kItemTipLift = 20;
constexpr float kStringTipLift = 10;

constexpr float kFontSize = 18;
constexpr Size kItemTipSize{220, 0};
constexpr Size kPadding{16, 20};
constexpr float kTextMargin = 10;
constexpr int kArrowZ = 1;
constexpr int kItemTextZ = 5;
// How far an arrow reaches into the bubble, and how far it keeps from the corner.
constexpr float kArrowOverlap = 2;
constexpr float kArrowMargin = 20;

// How a bubble hangs from its point, and how its arrow, which is drawn pointing left, is turned.
struct Placement {
  Vec2 corner;
  // Added to the point's x. For LeftDown the left edge lands 20 left of the point, so the arrow,
  // 20 in from that edge, meets the point.
  float shift;
  bool isOnSide;
  Vec2 arrowAnchor;
  float rotation = 0;
  bool flipX = false;
  bool flipY = false;
};

// In the order of TipDir.
constexpr std::array<Placement, 8> kPlacements{{
    {anchor::kBottomLeft, -20, false, {0, 0}, 90, true},
    {anchor::kBottomRight, 20, false, {1, 0}, -90},
    {anchor::kTopLeft, -20, false, {1, 0}, 90},
    {anchor::kTopRight, -20, false, {0, 0}, -90, true},
    {anchor::kTopLeft, -20, true, {1, 1}, 0, false, true},
    {anchor::kBottomLeft, -20, true, {1, 0}},
    {anchor::kTopRight, -20, true, {1, 0}, 180},
    {anchor::kBottomRight, 20, true, {0, 0}, 0, true},
}};

// A value outside the table falls back to the first entry, LeftDown; a negative one does too,
// since the cast makes it huge.
const Placement& placementOf(TipDir direction) {
  const auto index = static_cast<size_t>(direction);
  return kPlacements[index < kPlacements.size() ? index : 0];
}

// Gives the point in world coordinates. Without an offset it lies over the middle of the node's
// top edge: for a node 60 high anchored at its centre, 30 above its position plus the lift. A
// given offset replaces the lift as well.
Vec2 pointAt(const Node& node, std::optional<Vec2> offset, float lift) {
  const Vec2 world = node.parent() ? node.parent()->toWorld(node.position()) : node.position();
  return world + offset.value_or(node.size().at(anchor::kTop - node.anchor()) + Vec2(0, lift));
}

// Searches the list that the member pointer picks. The first match in list order wins, and null
// comes back when there is no package or no match.
template <class List>
typename List::value_type firstOwned(const List& (Package::*all)() const, int configId) {
  const Package* owned = gameData().getCurrentPackage();
  if (!owned) return nullptr;
  const List& list = (owned->*all)();
  const auto found =
      std::ranges::find_if(list, [&](const auto& one) { return one->getConfigId() == configId; });
  return found != list.end() ? *found : nullptr;
}

void showCard(int configId, const TipOptions& options) {
  // A card handed in wins even with byConfigOnly, which only turns off the search; its own config
  // id then replaces the one asked for.
  CardPtr card = options.card;
  if (!card && !options.byConfigOnly) card = firstOwned(&Package::getAllCards, configId);
  make<OrbitCard>(card ? card->getConfigId() : configId, card)->show();
}

void showEquipment(int configId, const TipOptions& options) {
  EquipmentPtr piece = options.equipment;
  if (!piece && !options.byConfigOnly) piece = firstOwned(&Package::getAllEquipments, configId);
  make<EquipOrbitCard>(piece ? piece->getConfigId() : configId, piece.get())->show();
}

}  // namespace

void TipsInfo::showTip(const Node* anchor, std::optional<int> configId, const TipOptions& options) {
  if (!configId) return base::log::warning("nil configId");
  const ConfigKind kind = *configId == kResourceIdLimit ? ConfigKind::Item : configKindOf(*configId);
  // Cards and equipment are settled before the anchor is checked, as they need none.
  if (kind == ConfigKind::Card) return showCard(*configId, options);
  if (kind == ConfigKind::Equipment) return showEquipment(*configId, options);
  if (kind != ConfigKind::Item) return;
  if (!anchor) return base::log::warning(" nil object or position");
  const auto* row = AllConfig::item().find(*configId);
  if (!row) return;

  // The name is escaped so that its characters cannot act as markup; the description goes in as it
  // is, so markup in it takes effect.
  const std::string markup = fmt::format("<font><color><value>{}</>{}</></><n/>{}", rarityColour(row->rare()),
                                         escapeMarkup(row->item_name()), row->tips_desc());
  const auto tip = make<TipsInfo>();
  tip->regTouchEvent(kItemTipPriority);
  if (!tip->initRichLabelTip(markup, pointAt(*anchor, options.offset, kItemTipLift), options.direction))
    return;
  // Over any popup, which lies at the same layer.
  runningScene().addChildView(tip, scene_z::kOverlays);
}

void TipsInfo::showStringTip(const std::string& text, Node& node, const StringTipOptions& options) {
  const Vec2 point =
      options.inWorld ? pointAt(node, options.offset, kStringTipLift) : options.offset.value_or(Vec2());
  const auto tip = make<TipsInfo>();
  tip->regTouchEvent(options.priority, options.swallows);
  if (!tip->initLabelTip(text, point, options.size, options.color, options.direction)) return;
  (options.inWorld ? runningScene() : node).addChild(tip, kStringTipZ);
}

TipsInfo::TipsInfo() {
  setName("TipsInfo");
  entered.connect(this, [this] { keepOnScreen(); });
}

void TipsInfo::regTouchEvent(int priority, bool swallows) {
  listenToTouches(*this,
                  {.priority = priority, .swallows = swallows, .began = [this, swallows](const Touch&) {
                     dismiss();
                     return swallows;
                   }});
}

bool TipsInfo::initRichLabelTip(const std::string& markup, Vec2 point, std::optional<TipDir> direction) {
  // The bubble extends towards the middle: on a screen 640 wide, x = 400 gives RightDown, while
  // exactly 320 still gives LeftDown.
  const TipDir inwards = point.x > screenSize().width / 2 ? TipDir::RightDown : TipDir::LeftDown;
  return buildBubble(make<RichLabel>(markup, kFontSize, kItemTipSize), kItemTextZ, point,
                     direction.value_or(inwards));
}

bool TipsInfo::initLabelTip(const std::string& text, Vec2 point, Size size, Color color, TipDir direction) {
  const auto label = make<RichLabel>(text, kFontSize, size);
  label->setColor(color);
  return buildBubble(label, 0, point, direction);
}

bool TipsInfo::buildBubble(const std::shared_ptr<Label>& label, int labelZ, Vec2 point, TipDir direction) {
  const SpriteFrame frame("img/common/tip-kuang.png");
  // Failing before anything is added leaves _bubble null, and the show functions then never attach
  // the layer.
  if (label->text().empty() || !frame) return false;
  const Size text = label->getTextSize();
  const Placement& placement = placementOf(direction);
  _bubble = add<NineSlice>(frame, Size(text.width + kPadding.width, text.height + kPadding.height));
  _bubble->setName("bubble");
  _bubble->setAnchor(placement.corner);
  _bubble->setPosition(point + Vec2(placement.shift, 0));
  initArrowDirection(*_bubble, direction);
  label->setName("tipText");
  label->setPosition(kTextMargin, kTextMargin + text.height);
  _bubble->addChild(label, labelZ);
  _bubble->setScale(0.5);
  _bubble->run(easeElasticOut(scaleTo(0.5, 1), 0.4));
  return true;
}

void TipsInfo::initArrowDirection(Node& bubble, TipDir direction) {
  const Placement& placement = placementOf(direction);
  auto* arrow = bubble.addChild(make<Sprite>("img/common/tip-arrow.png"), kArrowZ);
  arrow->setAnchor(placement.arrowAnchor);
  arrow->setRotation(placement.rotation);
  arrow->setFlipX(placement.flipX);
  arrow->setFlipY(placement.flipY);

  // Works out one coordinate of the arrow. On a bubble 216 wide and 60 high, LeftDown gives x = 20
  // and y = 2, RightDown x = 196 and y = 2. Along an edge no longer than the arrow plus 20 there
  // is no room for the margin, and the arrow starts at 2.
  const auto along = [](bool isAcrossEdge, float length, float arrowLength, float corner) {
    if (!isAcrossEdge && length <= arrowLength + kArrowMargin) return kArrowOverlap;
    const float inset = isAcrossEdge ? kArrowOverlap : kArrowMargin;
    return corner == 0 ? inset : length - inset;
  };
  arrow->setPosition(
      along(placement.isOnSide, bubble.size().width, arrow->size().width, placement.corner.x),
      along(!placement.isOnSide, bubble.size().height, arrow->size().height, placement.corner.y));
}

// A bubble that would leave the screen is moved just far enough to be read.
void TipsInfo::keepOnScreen() {
  if (!_bubble) return;
  // Measured from the unscaled size, since the bubble stands at half scale when its growth begins.
  const Rect grown(_bubble->position() - _bubble->size().at(_bubble->anchor()), _bubble->size());
  const Rect box = toWorldTransform().bounds(grown);
  const Size screen = screenSize();
  // Each axis gives 0 for a bubble inside the screen. A left edge at -15 gives 15; a right edge 30
  // too far gives -30 if there is that much room on the left. When the bubble is too large for the
  // screen, the outer max lets its left and lower edges win.
  const Vec2 back{std::max(-box.x, std::min(0.f, screen.width - box.maxX())),
                  std::max(-box.y, std::min(0.f, screen.height - box.maxY()))};
  _bubble->setPosition(toLocal(toWorld(_bubble->position()) + back));
}

void TipsInfo::dismiss() {
  // A second touch during the shrink must not start it anew.
  if (std::exchange(_isLeaving, true)) return;
  if (!_bubble) return removeFromParent();
  // Otherwise the growth started by buildBubble could still be changing the scale.
  _bubble->stopAllActions();
  _bubble->run(sequence(scaleTo(0.1, 0.1), call([this] { removeFromParent(); })));
}

}  // namespace client
