/*
 * Launches short-lived nodes on the running scene. Each show function builds its node, be it a
 * text, a number, a picture or an icon with an amount, and passes it to launch, which places it,
 * adds it at the given layer and runs its flight. The flight ends by removing the node, so callers
 * keep no handle to a toast.
 */
#include "client/view/component/toast/Toast.h"

#include "base/Log.h"
#include "client/manager/ResManager.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/action/Actions.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr double kRiseSeconds = 1.3;
constexpr double kRestSeconds = 0.4;
constexpr double kFadeSeconds = 1;
constexpr float kTextRise = 70;
constexpr float kNumberRise = 80;
constexpr float kIconGap = 10;
// Gains that rise one after another are 58 points apart.
constexpr float kMaxIconHeight = 50;
// With the 50 points for the icon this makes a plate 56 high, which leaves 2 points between gains
// that are 58 apart.
constexpr Size kIconPlatePadding{28, 6};
constexpr TextFormat kTextFormat{.fontSize = 28, .box = {400, 0}, .valign = VAlign::Top};
constexpr Color kTextColor{255, 255, 0};
constexpr Size kPlatePadding{48, 20};

// The resources float in larger pictures than those that stand beside an amount.
constexpr std::pair<int, int> kLargerIcons[] = {{3050050, 3059002}, {3050049, 3059003}, {3059046, 3059042},
                                                {3050070, 3059069}, {3050071, 3059070}, {3059072, 3059071}};

int largerIcon(int id) {
  for (const auto& [small, large] : kLargerIcons) {
    if (id == small) return large;
  }
  return id;
}

// The icon may hold a resource id, a frame name or neither, in which case type and config id
// choose the item's sprite. An unknown frame gives null, and showIconNum then shows nothing.
NodePtr makeIcon(const Toast::IconNum& toast) {
  if (const auto* id = std::get_if<int>(&toast.icon)) return _res(largerIcon(*id)).node;
  if (const auto* name = std::get_if<std::string>(&toast.icon)) {
    const SpriteFrame frame(*name);
    return frame ? make<Sprite>(frame) : nullptr;
  }
  return getItemSprite(Reward{toast.itemType, toast.configId, 1});
}

Action riseAndFade(float rise) {
  return sequence(moveBy(kRiseSeconds, {0, rise}), delay(kRestSeconds), fadeOut(kFadeSeconds));
}

// The last step holds a bare pointer: a shared one, kept by an action of the node itself, would be
// a cycle that keeps the node alive.
void launch(const NodePtr& toast, Vec2 position, int z, Action flight, Toast::Action onEnd = {}) {
  toast->setName("Toast");
  toast->setPosition(position);
  runningScene().addChild(toast, z);
  toast->run(sequence(std::move(flight), call([node = toast.get(), onEnd] {
                        node->removeFromParent();
                        onEnd();
                      })));
}

}  // namespace

Toast::IconNum Toast::IconNum::of(const GainedItem& gain, Vec2 position) {
  // Filled by position, so this depends on the order of IconNum's fields; the font keeps its
  // default.
  return {"+" + std::to_string(gain.count), gain.iconId, gain.iType, gain.configId, position};
}

void Toast::showText(const std::string& text, Vec2 position, Action onEnd) {
  if (text.empty()) return base::log::warning("Toast: empty string !");
  base::log::info("Toast: {}", text);
  const auto label = make<Label>(text, kTextFormat);
  label->setColor(kTextColor);
  label->setOutline(colors::kBlack);
  label->setAnchor(anchor::kTop);
  // Measures the lines as set, not the box 400 wide: lines of 200 by 34 get a plate of 248 by 54.
  const Size lines = label->getTextSize();
  const Size plate(lines.width + kPlatePadding.width, lines.height + kPlatePadding.height);
  label->addChild(make<NineSlice>("#toast_plate.png", plate), -1)->setPosition(label->size().center());
  launch(label, position, scene_z::kToast, riseAndFade(kTextRise), std::move(onEnd));
}

void Toast::showIconNum(const IconNum& toast) {
  const NodePtr icon = makeIcon(toast);
  if (!icon) return base::log::warning(" invalid sprite !!");
  const auto pair = make<Node>();
  pair->addChild(icon);
  // Only shrinks: a height of 80 gives a scale of 0.625. The width is read afterwards, because the
  // rest is laid out from the scaled icon.
  if (icon->size().height > kMaxIconHeight) icon->setScale(kMaxIconHeight / icon->size().height);
  const float iconWidth = icon->boundingBox().width;
  auto* label = pair->add<BitmapLabel>(toast.text, toast.font);
  label->setPositionX(iconWidth / 2 + label->size().width / 2 + kIconGap);
  const float textWidth = kIconGap + label->size().width;
  const Size plate(iconWidth + textWidth + kIconPlatePadding.width,
                   kMaxIconHeight + kIconPlatePadding.height);
  // An icon 40 wide and a number 60 wide reach from -20 to 90. Half of textWidth, 70 / 2 = 35, is
  // the middle of that span, and the plate is 40 + 70 + 28 = 138 wide.
  pair->addChild(make<NineSlice>("#toast_plate.png", plate), -1)->setPositionX(textWidth / 2);
  launch(pair, toast.position, scene_z::kOverlays, riseAndFade(kNumberRise));
}

void Toast::showIconNumWithDelay(const IconNum& toast, double seconds) {
  if (seconds <= 0) return showIconNum(toast);
  // The lambda holds a copy, as the caller's toast may be gone by then.
  runningScene().scheduleOnce(seconds, [toast] { showIconNum(toast); });
}

void Toast::showStringNum(const std::string& text, Vec2 position, const std::string& font) {
  launch(make<BitmapLabel>(text, font), position, scene_z::kScreen, riseAndFade(kNumberRise));
}

void Toast::showIcon(const std::string& picture, Vec2 position) {
  const auto sprite = make<Sprite>(picture);
  sprite->setOpacity(0);
  launch(sprite, position, scene_z::kScreen, sequence(fadeIn(kFadeSeconds), riseAndFade(kTextRise)));
}

}  // namespace client
