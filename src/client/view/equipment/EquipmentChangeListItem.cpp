/*
 * Fills one reusable list row from a piece of equipment. The constructor binds the layout once,
 * and later calls to setEquipmentData overwrite the same labels, stars and icon, so a table can
 * pass one row from piece to piece.
 */
#include "client/view/equipment/EquipmentChangeListItem.h"

#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

// The star group moves right by this much for every star missing, which keeps the shown ones centred.
constexpr float kStarShift = 10;

}  // namespace

EquipmentChangeListItem::EquipmentChangeListItem(EquipmentPtr piece) : Node(kSize) {
  setAnchor(anchor::kCenter);
  LayoutBinding binding(*this, "EquipmentChangeListItem");
  Node* background = nullptr;
  binding.outlet("spriteListBg", background)
      .outlet("nodeEquipIcon", _icon)
      .outlet("labelName", _name)
      .outlet("labelBasePropValue", _base)
      .outlet("nodeStars", _stars)
      .outlets("equip_star_{i}", _starSprites)
      .outlets("bmLabelRandomPropName{i}", _randomNames)
      .outlets("labelRandomPropValue{i}", _randomValues);
  addChild(Layouts::Instance().load("EquipmentChangeListItem.ccbi", binding.requireEveryOutlet()));
  // Remembers where the layout put the stars. Each shift starts from this place, so repeated fills
  // do not add up.
  _starsX = _stars->position().x;
  setEquipmentData(std::move(piece));
}

void EquipmentChangeListItem::setEquipmentData(EquipmentPtr piece) {
  if (!piece) return;
  _piece = std::move(piece);
  const int grade = _piece->getGrade();
  equipment_show::showStars(_starSprites, grade);
  // A piece two stars short of the maximum moves the group 20 to the right.
  _stars->setPositionX(_starsX + kStarShift * static_cast<float>(equipment_show::kMaxStars - grade));
  // Blank first: a piece with two random attributes shown after one with four would otherwise keep
  // the last two old lines.
  for (size_t row = 0; row < kRandomRows; ++row) {
    _randomNames[row]->setText("");
    _randomValues[row]->setText("");
  }
  _name->setText(_piece->getName() + "  " + equipment_show::levelText(_piece->getLevel()));
  equipment_show::showIcon(*_icon, _piece->getConfigId());

  size_t row = 0;
  for (const auto& entry : _piece->getSkillAttrExt()) {
    // The base attribute has its own label and uses up no row, so base, A, B fills rows 0 and 1.
    // Random attributes past the fourth are not shown.
    if (entry.genType == AttributeEntry::Origin::Base) {
      _base->setText(entry.name + " " + entry.data);
    } else if (row < kRandomRows) {
      _randomNames[row]->setText(entry.name);
      _randomValues[row]->setText(entry.data);
      ++row;
    }
  }
}

}  // namespace client
