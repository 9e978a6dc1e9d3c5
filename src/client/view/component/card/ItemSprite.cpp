/*
 * Stacks the background, picture, badge, frame and count of a reward into one square icon. The
 * parts come from the item's type and id, unless the item brings its own iconId, which replaces
 * them with that one picture; a count is still written over it. Parts that resolve to null are
 * skipped while stacking. Touches are watched on the picture, not on the whole square.
 */
#include "client/view/component/card/ItemSprite.h"

#include "client/manager/ResManager.h"
#include "client/model/item/ItemLook.h"
#include "client/view/component/tips/TipsInfo.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr Vec2 kChipMarkCorner{-40.5, 40.5};
constexpr Vec2 kBadgeCorner{41.5, 40.5};
constexpr Vec2 kCountCorner{45.5, -40.5};
constexpr Vec2 kTipOffset{0, 57.5};

NodePtr resource(int id) { return id != 0 ? _res(id).node : nullptr; }

NodePtr pictureOf(const IconId& icon, const IconParts& parts) {
  // A string names an image and an int a resource id; an item with neither uses the picture from
  // its parts.
  if (const auto* name = std::get_if<std::string>(&icon)) return make<Sprite>(*name);
  const int* id = std::get_if<int>(&icon);
  return resource(id ? *id : parts.picture);
}

void addPart(Node& icon, const NodePtr& part, Vec2 corner = anchor::kCenter, Vec2 position = {}) {
  if (!part) return;
  part->setAnchor(corner);
  part->setPosition(position);
  icon.addChild(part);
}

void answerTouches(Node& picture, int configId, const ItemTouch& touch) {
  watchTouches(picture, touch.priority, [&picture, configId, callback = touch.callbackFunc](const Touch& at) {
    if (!isHit(picture, at.location)) return;
    if (callback) return callback(picture, configId, kTipOffset);
    TipsInfo::showTip(&picture, configId, {.offset = kTipOffset});
  });
}

}  // namespace

NodePtr getItemSprite(const GainedItem& item, const ItemSpriteOptions& options) {
  const bool isPictureOnly = !std::holds_alternative<std::monostate>(item.iconId);
  const IconParts parts =
      isPictureOnly ? IconParts{.configId = item.configId} : iconPartsOf(item.iType, item.configId);
  const NodePtr picture = pictureOf(item.iconId, parts);
  // Only shrinks: a picture 190 wide gets 95 / 190 = 0.5, a smaller one keeps its size.
  if (picture && picture->size().width > kItemIconSide)
    picture->setScale(kItemIconSide / picture->size().width);

  auto icon = make<Node>(Size(kItemIconSide, kItemIconSide));
  addPart(*icon, resource(parts.background));
  addPart(*icon, picture);
  if (parts.hasChipMark) addPart(*icon, make<Sprite>(kChipMark), anchor::kTopLeft, kChipMarkCorner);
  addPart(*icon, resource(parts.qualityBadge), anchor::kTopRight, kBadgeCorner);
  addPart(*icon, resource(parts.frame));
  // A count of 0 is left out either way; a count of 1 needs showCount.
  if (item.count > (options.showCount ? 0 : 1)) {
    const auto count = make<BitmapLabel>(countText(item.count), kCountFont);
    count->setTag(kItemCountTag);
    addPart(*icon, count, anchor::kBottomRight, kCountCorner);
  }
  // Without a picture there is nothing to touch, and with id 0 nothing for a tooltip to look up,
  // so options.touch is then ignored.
  if (picture && parts.configId != 0) {
    picture->setName("item_" + std::to_string(parts.configId));
    if (options.touch) answerTouches(*picture, parts.configId, *options.touch);
  }
  return icon;
}

NodePtr getItemSprite(const Reward& reward, const ItemSpriteOptions& options) {
  return getItemSprite(GainedItem::from(reward), options);
}

}  // namespace client
