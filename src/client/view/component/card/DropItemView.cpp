/*
 * Turns a config id into an icon made of layers. setConfigId clears the old parts, settles the
 * reward's type from the id, and passes on to the method for items, cards or equipment, which
 * looks up the row and stacks its pictures by depth. The count label hangs on the view itself and
 * not among the parts, so a new id leaves the count standing and a new count leaves the picture
 * alone.
 */
#include "client/view/component/card/DropItemView.h"

#include "base/Log.h"
#include "client/common/Consts.h"
#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/model/item/ItemLook.h"
#include "client/view/component/card/ItemSprite.h"
#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "config/item.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

// From back to front, so parts of different depths can be added in any order.
enum Depth { kGround, kPicture, kFrame, kMarks };

constexpr float kHeadScale = 0.66;
constexpr Vec2 kBadgePlace{20, 30};
constexpr Vec2 kChipMarkPlace{-27, 27};
constexpr Vec2 kLabelCorner{47.5, -40.5};
// How far inside the frame's edge a count kept inside ends.
constexpr float kCountInset = 9;

// The ids from kRewardItem to kRewardCard, both included, are left out: they stand for kinds of
// reward, not for one that can be drawn.
bool isResource(int kind) {
  return kind >= 1 && kind <= kResourceIdLimit && (kind < kRewardItem || kind > kRewardCard);
}

}  // namespace

DropItemView::DropItemView(int configId, int64_t count, int type, bool isGray)
    : Node(Size(kItemIconSide, kItemIconSide)), _type(type), _isGray(isGray) {
  setCount(count);
  setConfigId(configId);
}

void DropItemView::setConfigId(int configId) {
  _parts->removeAllChildren();
  _rewardName.clear();
  // An id of 0 borrows the type, which is then looked up as if it were the id.
  _configId = configId != 0 ? configId : _type;
  setName("drop_" + std::to_string(_configId));
  if (configId >= 0 && configId <= kResourceIdLimit) {
    // Has to come after the type is read above, since an id of 0 overwrites it here.
    _type = configId != 0 ? configId : kRewardItem;
    if (isResource(_configId)) drawItem();
    return;
  }
  // From here on the type follows from the id, whatever was given at construction.
  switch (configKindOf(configId)) {
    case ConfigKind::Card: _type = kRewardCard; return drawCard();
    case ConfigKind::Item: _type = kRewardItem; return drawItem();
    case ConfigKind::Equipment: _type = kRewardEquipment; return drawEquipment();
    case ConfigKind::Unknown: base::log::error("UNKNOW ITEM ID:{}", configId);
  }
}

void DropItemView::setCount(int64_t count) {
  _count = count;
  setShowString(count > 1 ? countText(count) : "");
}

void DropItemView::setShowString(const std::string& text, std::optional<Color> color) {
  // Removed and made anew, so that neither a colour nor the scale from keepCountInside carries
  // over to the next text.
  if (_label) _label->removeFromParent();
  if (text.empty()) return;
  _label = add<BitmapLabel>(text, kCountFont);
  _label->setTag(kItemCountTag);
  _label->setAnchor(anchor::kBottomRight);
  _label->setPosition(kLabelCorner);
  if (color) _label->setColor(*color);
}

// With a side of 95 the label ends at 47.5 - 9 = 38.5 and has 95 - 18 = 77 of room, so one that is
// 110 wide is scaled by 0.7. One that fits keeps its size.
void DropItemView::keepCountInside() {
  if (!_label) return;
  _label->setPositionX(kItemIconSide / 2 - kCountInset);
  const float room = kItemIconSide - 2 * kCountInset;
  if (_label->size().width > room) _label->setScale(room / _label->size().width);
}

void DropItemView::drawItem() {
  const auto* row = AllConfig::item().find(_configId);
  if (!row) return base::log::error("Item ConfigId: {} CAN NOT FIND", _configId);
  _rewardName = row->item_name();
  const bool isCardChip = row->item_type() == iType_CardChip;
  const bool isEquipmentChip = row->item_type() == iType_EquipChip;
  addPart(itemFrameId(row->rare()), kFrame);
  if (row->quality() > 0) addPart(qualityBadgeId(row->quality()), kMarks, kBadgePlace);
  if (isEquipmentChip) addPart(equipmentBackgroundId(row->rare()), kGround);
  if (isCardChip) {
    // A card chip shows the general's head, scaled down and never grey, where other items show
    // their picture as it is.
    addHead(row->item_resource(), false);
  } else {
    addPart(row->item_resource(), kPicture);
  }
  if (isCardChip || isEquipmentChip)
    _parts->addChild(make<Sprite>(kChipMark), kMarks)->setPosition(kChipMarkPlace);
}

void DropItemView::drawCard() {
  const auto* row = AllConfig::unit().find(_configId);
  if (!row) return;
  _rewardName = row->unit_name();
  _parts->addChild(make<Sprite>(_resFrame(cardFrameId(row->card_rank()))), kFrame)->setGray(_isGray);
  addHead(row->unit_head_pic(), _isGray);
}

void DropItemView::drawEquipment() {
  const auto* row = AllConfig::equipment().find(_configId);
  if (!row) return;
  _rewardName = row->name();
  const IconParts parts = iconPartsOf(kRewardEquipment, _configId);
  addPart(parts.background, kGround);
  // Shares the lowest depth with the background, so this frame lies under the picture, while that
  // of an item or a card lies over it.
  addPart(parts.frame, kGround);
  addPart(parts.picture, kPicture);
}

Node* DropItemView::addPart(int resourceId, int z, Vec2 position) {
  return _res(resourceId).showIn(*_parts, position, z);
}

void DropItemView::addHead(int resourceId, bool isGray) {
  auto* head = _parts->addChild(make<Sprite>(_resFrame(resourceId)), kPicture);
  head->setScale(kHeadScale);
  head->setGray(isGray);
}

}  // namespace client
