/*
 * Builds one lockable attribute row from two stacked backgrounds, one per lock state, with the
 * name, value and optional range on top. A flip changes which background shows and then tells the
 * side panel, which the row holds weakly, to update its cost.
 */
#include "client/view/equipment/EquipLockItem.h"

#include "client/view/equipment/EquipmentSideComponent.h"
#include "engine/draw/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr char kUnlockedFrame[] = "#equipment_refresh_btn_lock1.png";
constexpr char kLockedFrame[] = "#equipment_refresh_btn_lock2.png";
constexpr char kNameFont[] = "client/widget/words/card_name/xilian_word.fnt";
constexpr float kValueSize = 22;
constexpr Vec2 kNamePlace{-10, 10};
constexpr Vec2 kValuePlace{-7, 10};
constexpr Vec2 kRangePlace{0, -15};

}  // namespace

EquipLockItem::EquipLockItem(const AttributeEntry& attribute, EquipmentSideComponent& delegate)
    : _propId(attribute.id), _delegate(&delegate) {
  setName("lockRow" + std::to_string(attribute.id));
  _unlocked = add<Sprite>(kUnlockedFrame);
  _locked = add<Sprite>(kLockedFrame);
  // The size must be set before anything is placed, because the positions below start from the
  // row's centre.
  setSize(_unlocked->size());
  setAnchor(anchor::kCenter);
  for (Node* background : {_unlocked, _locked}) background->setPosition(size().center());

  // Name and value grow away from each other: the name ends 10 left of the centre and the value
  // starts 7 left of it, a gap of 3 whatever their lengths.
  auto& name = *add<BitmapLabel>(attribute.name, kNameFont);
  name.setAnchor(anchor::kRight);
  name.setPosition(size().center() + kNamePlace);
  auto& value = *add<Label>(attribute.data, kValueSize);
  value.setAnchor(anchor::kLeft);
  value.setPosition(size().center() + kValuePlace);
  if (attribute.propItem) {
    add<Label>(attribute.propItem->min + "~" + attribute.propItem->max, kValueSize)
        ->setPosition(size().center() + kRangePlace);
  }
  setIsLocked(false);
}

// Changes this row alone. A caller that needs a new price must ask the panel itself or use
// switchLock.
void EquipLockItem::setIsLocked(bool isLocked) {
  _isLocked = isLocked;
  _unlocked->setVisible(!isLocked);
  _locked->setVisible(isLocked);
}

void EquipLockItem::switchLock() {
  setIsLocked(!_isLocked);
  if (auto* panel = _delegate.get()) panel->updateCost();
}

void EquipLockItem::onExit() {
  // From here on a flip still changes the row but reaches no panel.
  _delegate = nullptr;
  Node::onExit();
}

}  // namespace client
