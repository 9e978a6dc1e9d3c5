/*
 * Shows one of two pictures according to the selection, and keeps the state of both badges in a
 * shared record, from which a new item can restore them. The normal picture comes first, because
 * setting it makes the badges and they are placed from its size. Without a record the badge
 * setters still change what is on screen, but the getters stay false.
 */
#include "client/view/component/frames/TabControlItem.h"

#include "client/view/component/tips/TipPic.h"
#include "engine/draw/Sprite.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPictureZ = 1;
constexpr int kTipZ = 3;
constexpr int kNewZ = 4;
constexpr int kTipTag = 100;
constexpr int kNewTag = 101;
// From the normal picture's top right and top left corners.
constexpr Vec2 kTipOffset{-5, -10};
constexpr Vec2 kNewOffset{13, -15};

}  // namespace

TabControlItem::TabControlItem(std::shared_ptr<TabRecord> record) : _record(std::move(record)) {
  setAnchor(anchor::kCenter);
}

void TabControlItem::setNormalTexture(const Picture& picture, bool hasAnimatedTip) {
  if (_normal) _normal->removeFromParent();
  _normal = addChild(picture, kPictureZ);
  // Gives the new picture the visibility that the current selection calls for.
  setSelected(_selected);
  initNewPic();
  initTipPic(hasAnimatedTip);
}

void TabControlItem::setHighlightedTexture(const Picture& picture) {
  if (_highlighted) _highlighted->removeFromParent();
  _highlighted = addChild(picture, kPictureZ);
  setSelected(_selected);
}

void TabControlItem::setSelected(bool selected) {
  _selected = selected;
  if (_normal) _normal->setVisible(!selected);
  if (_highlighted) _highlighted->setVisible(selected);
}

void TabControlItem::initNewPic() {
  removeChildByTag(kNewTag);
  _newTip = addChild(make<Sprite>("#common_new_tip.png"), kNewZ, kNewTag);
  // Reads the stored state and applies it to the new sprite, which also places it and starts its
  // motion.
  setNewTipImgVisible(getNewTipImgVisible());
}

void TabControlItem::setNewTipImgVisible(bool visible) {
  if (_record) _record->showNew = visible;
  if (!_newTip) return;
  _newTip->setVisible(visible);
  // Stopped before the sprite is placed, so that repeated calls neither pile up motions nor start
  // from a displaced spot.
  _newTip->stopAllActions();
  _newTip->setPosition(_normal->size().at(anchor::kTopLeft) + kNewOffset);
  if (visible) _newTip->run(TipPic::bob());
}

void TabControlItem::initTipPic(bool isAnimated) {
  removeChildByTag(kTipTag);
  const bool isCustom = _record && _record->tipImage;
  const auto tip = make<TipPic>(isCustom ? *_record->tipImage : TipPic::kDefaultFrame, isAnimated);
  // An animated tip lies behind the tab's pictures at 0, a still one in front of them at 3.
  _tip = addChild(tip, isAnimated ? 0 : kTipZ, kTipTag);
  if (isCustom) {
    _tip->setPosition(_record->tipPosition.value_or(Vec2()));
  } else if (!isAnimated) {
    // On a picture of 128 by 56 this is 123, 46. An animated tip without a picture of its own is
    // not moved here.
    _tip->setPosition(_normal->size().at(anchor::kTopRight) + kTipOffset);
  }
  _tip->setVisible(isTipVisible());
}

void TabControlItem::setTipVisible(bool visible) {
  // Recorded even while there is no tip, so that initTipPic can apply it later.
  if (_record) _record->showTip = visible;
  if (_tip) _tip->setVisible(visible);
}

}  // namespace client
