/*
 * Draws one slot of the line-up list and holds what its tap handler needs: slot number, lock state
 * and card. `setIndex` settles the lock from the level table, and `setCard` then fills the slot or
 * empties it. The two sides overrule each other: locking a slot throws its card out, while giving
 * it a card opens it. The lock has three states, and an undecided slot shows neither the lock nor
 * the add marker.
 */
#include "client/view/line_up/CardFormationListItemView.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/tips/TipPic.h"
#include "config/card.pb.h"
#include "config/player.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr float kPieceScale = 0.4f;
constexpr float kPropertyScale = 0.7f;
constexpr float kStarShift = 14;
constexpr int kMaxStars = 5;
constexpr int kStrengthProperty = 3042002, kIntelligenceProperty = 3042001;
constexpr Vec2 kTipPlace{42, -40};

}  // namespace

CardFormationListItemView::CardFormationListItemView() : Node(kSize) {
  setAnchor(anchor::kCenter);
  setScale(kScale);
  LayoutBinding binding(*this, "PrePlayStateItemView");
  binding.outlet("labelCardName", _name)
      .outlet("levelLabel", _level)
      .outlet("nodeCard", _cardNode)
      .outlet("nodeSkillType", _skillType)
      .outlet("nodeWeapon", _weapon)
      .outlet("nodeArmor", _armor)
      .outlet("nodeAccessory", _accessory)
      .outlet("spriteLv", _levelBadge)
      .outlet("iconAddCard", _add)
      .outlet("spriteLockIcon", _lock)
      .outlet("labelOpenLevel", _openLevel)
      .outlet("menuStars", _stars)
      .outlets("btnStar{i}", _starButtons);
  addChild(Layouts::Instance().load("PrePlayStatesItemView.ccbi", binding.requireEveryOutlet()));
  // The laid-out place is kept because `showStars` moves the row from it each time, so repeated
  // shifts do not add up.
  _starsX = _stars->position().x;
  _head = _cardNode->add<CardHeadView>();
  _head->enableClick(false);
  _tip = _cardNode->add<TipPic>();
  // Cancels the item's own 0.9 scale, so the tip is not shrunk along with the item.
  _tip->setScale(1 / kScale);
  _tip->setPosition(kTipPlace);
  _tip->setVisible(false);
  _lock->setVisible(false);
  _openLevel->setVisible(false);
  _add->setVisible(false);
  clear();
}

// A slot up to the first level's count is open from the start; beyond it, the level that opens it
// decides. A slot that no level names is left undecided, and a tap treats it as open.
void CardFormationListItemView::setIndex(int index) {
  _index = index;
  const auto& levels = AllConfig::charlevel();
  if (levels.empty()) return;
  const auto& first = *levels.begin();
  // With a first row that unlocks 3 slots, indexes 1 to 3 open here; index 4 needs a row whose
  // count is exactly 4.
  if (index <= first.unit_slot_unlock()) {
    setUnlockLevel(first.level());
    return setLocked(false);
  }
  const auto* opening = levels.findIf([index](const auto& row) { return row.unit_slot_unlock() == index; });
  if (!opening) return;
  if (player().getLevel() >= opening->level()) return setLocked(false);
  setUnlockLevel(opening->level());
  setLocked(true);
}

void CardFormationListItemView::setLocked(bool locked) {
  // Must be stored before `setCard(nullptr)` below, which reads it to decide whether the add
  // marker comes back.
  _locked = locked;
  _lock->setVisible(locked);
  _openLevel->setVisible(locked);
  if (locked) {
    _add->setVisible(false);
    setCard(nullptr);
  } else if (!_card) {
    _add->setVisible(true);
  }
}

void CardFormationListItemView::setUnlockLevel(int level) {
  _unlockLevel = level;
  _openLevel->setText(_tr("%{level}level_open", {{"level", std::to_string(level)}}));
}

// Leaves the lock, the add marker and the tip alone; `setLocked` and `setCard` decide those.
void CardFormationListItemView::clear() {
  _head->setVisible(false);
  _name->setText("");
  _level->setText("");
  _levelBadge->setVisible(false);
  _skillType->removeAllChildren();
  _stars->setVisible(false);
  for (Node* slot : {_weapon, _armor, _accessory}) slot->removeAllChildren();
}

// Everything is cleared first, so a reused item keeps nothing of its former card. `_card` is also
// set before `setLocked(false)` runs, which therefore sees a filled slot and leaves the add marker
// hidden.
void CardFormationListItemView::setCard(CardPtr card) {
  _card = std::move(card);
  clear();
  if (!_card) {
    _tip->setVisible(false);
    // An undecided lock does not equal false, so such a slot stays without the marker.
    if (_locked == false) _add->setVisible(true);
    return;
  }
  // A card opens the slot, also one whose opening no level names.
  if (_locked != false) setLocked(false);
  _add->setVisible(false);
  _head->setVisible(true);
  _head->setCard(_card);
  _head->setLvVisible(false);
  _name->setText(_card->getName());
  _level->setText(std::to_string(_card->getLevel()));
  _levelBadge->setVisible(true);
  const auto* unit = AllConfig::unit().find(_card->getConfigId());
  // An even `config` gives the strength icon; an odd one, or a unit missing from the table, gives
  // intelligence.
  const int property = unit && unit->config() % 2 == 0 ? kStrengthProperty : kIntelligenceProperty;
  if (const Res icon = _res(property)) icon.showIn(*_skillType)->setScale(kPropertyScale);
  showStars();
  const std::pair<Node*, const EquipmentPtr*> slots[] = {
      {_weapon, &_card->getWeapon()}, {_armor, &_card->getArmor()}, {_accessory, &_card->getAccessory()}};
  for (const auto& [slot, piece] : slots) {
    slot->setVisible(*piece != nullptr);
    // Adds a new view on every call and relies on `clear` having emptied the slot.
    if (*piece) slot->add<DropItemView>((*piece)->getConfigId())->setScale(kPieceScale);
  }
  _tip->setVisible(package().checkCardHasTip(*_card));
}

void CardFormationListItemView::showStars() {
  const int maxGrade = _card->getMaxGrade();
  _stars->setVisible(true);
  // Shifts the row by 14 for each star the card can never reach: a maximum of 3 moves it 28 from
  // its laid-out place. Of those 3, a card of grade 2 has the first two enabled.
  _stars->setPositionX(_starsX + kStarShift * (kMaxStars - maxGrade));
  for (int star = 1; star <= kMaxStars; ++star) {
    _starButtons[star - 1]->setVisible(star <= maxGrade);
    _starButtons[star - 1]->setEnabled(star <= _card->getGrade());
  }
}

}  // namespace client
