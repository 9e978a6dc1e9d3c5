/*
 * Draws the popup's main equipment panel and passes its button taps on. Everything shown derives
 * from the current piece and its card: setEquipmentData stores both and calls updateView, which
 * blanks the old texts, follows the card to the piece it wears now, and then redraws attributes,
 * open rows, buttons and hint dots. Level-up, grade-up and wash taps go to the popup, held weakly;
 * changing opens the list, and unloading sends its request directly through EquipmentReinforce.
 */
#include "client/view/equipment/EquipmentMainComponent.h"

#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/model/Prompts.h"
#include "client/model/enhance/EquipmentReinforce.h"
#include "client/model/enhance/EquipmentRules.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipPic.h"
#include "client/view/equipment/EquipmentChangeListView.h"
#include "client/view/equipment/EquipmentReinforceView.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr Vec2 kDotPlace{70, 70};
constexpr int kWashGrade = 3;
constexpr int kGuideLevelUp = 124001;
constexpr int kGuideGradeUp = 124002;
// The exclusive panel slides in first: the guide waits for it behind the spinner.
constexpr double kExclusiveGuideDelay = 0.45;

// For drawing the buttons. The tap handlers for change and unload ask the same question with true
// as the second argument.
bool isOpen(Feature feature) {
  return static_cast<bool>(gameData().checkSystemOpenCondition(feature, false));
}
bool isJapanese() { return Localization::getLanguageType() == LanguageType::JPN; }

}  // namespace

EquipmentMainComponent::EquipmentMainComponent(EquipmentPtr piece, EquipmentReinforceView& popup)
    : _popup(&popup) {
  LayoutBinding binding(*this, "EquipmentMainComponent");
  binding.outlet("spriteComponentBg", _background)
      .outlet("node_equipment", _icon)
      .outlet("label_name", _name)
      .outlet("label_level", _level)
      .outlets("equip_star_{i}", _stars)
      .outlet("bmLabelPerBaseName", _baseName)
      .outlet("bmLabelPerBaseValue", _baseValue)
      .outlets("bmLabelPer{i}Name", _randomNames)
      .outlets("bmLabelPer{i}Value", _randomValues)
      .outlets("node_{i}_per", _rows)
      .outlet("node_blue_lock", _blueLock)
      .outlet("node_pur_lock", _purpleLock)
      .outlet("node_gold_lock", _goldLock)
      .outlet("btnGoLevelUp", _levelUp)
      .outlet("btnGoGradeUp", _gradeUp)
      .outlet("btnGoRefresh", _wash)
      .outlet("btnChangEquip", _change)
      .outlet("btnChangEquipJpn", _changeJpn)
      .outlet("btnUnload", _unload)
      .on("lvUpHandler", this, &EquipmentMainComponent::lvUpHandler)
      .on("gradeUpHandler", this, &EquipmentMainComponent::gradeUpHandler)
      .on("refreshHandler", this, &EquipmentMainComponent::refreshHandler)
      .on("onClickChangeEquipHandler", this, &EquipmentMainComponent::onClickChangeEquipHandler)
      .on("unLoadHandler", this, &EquipmentMainComponent::unLoadHandler);
  auto& layout =
      *addChild(Layouts::Instance().load("EquipmentMainComponent.ccbi", binding.requireEveryOutlet()));
  setSize(_background->size());
  setAnchor(anchor::kCenter);
  layout.setPosition({0, 0});
  // Exactly one of the two change buttons shows, and the unload button comes with the Japanese
  // one.
  _change->setVisible(!isJapanese());
  _changeJpn->setVisible(isJapanese());
  _unload->setVisible(isJapanese());

  // The dots must exist before setEquipmentData below, because updating the buttons also sets the
  // dots' visibility. As children of the buttons they move with them.
  _levelUpDot = _levelUp->add<TipPic>();
  _gradeUpDot = _gradeUp->add<TipPic>();
  for (TipPic* dot : {_levelUpDot, _gradeUpDot}) dot->setPosition(kDotPlace);

  setEquipmentData(std::move(piece));
  for (Button* button : {_levelUp, _gradeUp, _wash})
    button->setTouchPriority(equipment_show::kButtonPriority);
  // Needed when there is no piece: updateView then returns before it reaches the buttons, and this
  // call still sets their state.
  setIsLockedControllButtons(false);

  _registNewBirdComponent(kGuideLevelUp, _levelUp);
  _registNewBirdComponent(kGuideGradeUp, _gradeUp);
  if (_piece && hasExclusiveOffer(*_piece)) {
    const int spinner = prompts().holdSpinner();
    // Scheduled on the scene, and the callback captures just the spinner's number, not this panel.
    // It can therefore release the spinner even if the panel closes within the delay.
    runningScene().scheduleOnce(kExclusiveGuideDelay, [spinner] {
      prompts().releaseSpinner(spinner);
      _executeNewBird();
    });
  } else {
    _executeNewBird();
  }
}

void EquipmentMainComponent::setEquipmentData(EquipmentPtr piece) {
  _piece = std::move(piece);
  // The card comes from the piece, so this replaces one given through setCard, and a piece that
  // nobody wears leaves it null.
  _card = _piece ? _piece->getCard() : nullptr;
  updateView();
}

void EquipmentMainComponent::clear() {
  _icon->removeAllChildren();
  _baseName->setText("");
  _baseValue->setText("");
  for (size_t row = 0; row < kRandomRows; ++row) {
    _randomNames[row]->setText("");
    _randomValues[row]->setText("");
  }
}

void EquipmentMainComponent::updateView() {
  clear();
  if (!_piece) return;
  // The card has changed pieces in this slot: show the one it wears now.
  if (_card) {
    const EquipmentPtr& worn = _card->getEquipment(_piece->getEquipType());
    // Starts over with the worn piece. If the panel holds A and the card now wears B, the second
    // pass finds B on both sides and goes on to draw it. An empty slot keeps the present piece.
    if (worn && worn != _piece) return setEquipmentData(worn);
  }
  // Every redraw with a piece lifts the lock. It comes after the switch above because the wash
  // button and the dots depend on the final piece and card.
  setIsLockedControllButtons(false);
  equipment_show::showIcon(*_icon, _piece->getConfigId());
  _name->setText(_piece->getName());
  _level->setText(equipment_show::levelText(_piece->getLevel()));
  equipment_show::showStars(_stars, _piece->getGrade());
  showAttributes();
  showRowsByGrade();
}

void EquipmentMainComponent::showAttributes() {
  size_t row = 0;
  for (const auto& entry : _piece->getSkillAttrExt()) {
    // The base value passes through wholeValue, while random values appear as they are stored. The
    // base entry does not advance the row, and random entries beyond the fourth are left out.
    if (entry.genType == AttributeEntry::Origin::Base) {
      _baseName->setText(entry.name);
      _baseValue->setText(equipment_show::wholeValue(entry.data));
    } else if (row < kRandomRows) {
      _randomNames[row]->setText(entry.name);
      _randomValues[row]->setText(entry.data);
      ++row;
    }
  }
}

void EquipmentMainComponent::showRowsByGrade() {
  // Rows that a grade opens: none below the third, two at it, then one more with each grade.
  static constexpr std::array<int, equipment_show::kMaxStars + 1> kOpenRows{0, 0, 0, 2, 3, 4};
  // Clamped because the grade is an index into the table: -1 reads as 0, and anything above the
  // maximum reads as the maximum.
  const int grade = std::clamp(_piece->getGrade(), 0, equipment_show::kMaxStars);
  const int open = kOpenRows[grade];
  for (int row = 0; row < kRandomRows; ++row) _rows[row]->setVisible(row < open);
  // Three locks cover four rows, since the first two open together under the blue one. At grade 4
  // three rows are open: blue and purple are hidden, and gold still covers the last row.
  _blueLock->setVisible(open < 2);
  _purpleLock->setVisible(open < 3);
  _goldLock->setVisible(open < 4);
}

// Works out the whole button state anew from the request, the piece and the open features. The
// request may be refused, so read isLocked afterwards instead of assuming the value passed in.
void EquipmentMainComponent::setIsLockedControllButtons(bool isLocked) {
  // A worn piece outside the Japanese setting never stays locked.
  _isLocked = isLocked && !(_piece && _piece->hasCard() && !isJapanese());
  _levelUp->setEnabled(!_isLocked && isOpen(Feature::EquipmentLevelUp));
  _gradeUp->setEnabled(!_isLocked && isOpen(Feature::EquipmentGradeUp));
  // Washing also needs a piece of at least grade 3, the first grade with open random rows in the
  // table above.
  _wash->setEnabled(!_isLocked && isOpen(Feature::EquipmentWash) && _piece &&
                    _piece->getGrade() >= kWashGrade);
  // Hidden before the early return, so that a locked panel or a piece without a card keeps no dot
  // from an earlier state.
  _levelUpDot->setVisible(false);
  _gradeUpDot->setVisible(false);
  if (_isLocked || !_card || !_piece) return;
  _levelUpDot->setVisible(getEquipmentsLvUpEnabled(*_card, _piece->getEquipType()));
  _gradeUpDot->setVisible(getEquipmentsGradeUpEnabled(*_card, _piece->getEquipType()));
}

void EquipmentMainComponent::lvUpHandler() {
  // Once the popup is gone the tap does nothing here, but the guide step still runs.
  if (auto* popup = _popup.get()) popup->onClickLevelUpHandler();
  _executeNewBird();
}

void EquipmentMainComponent::gradeUpHandler() {
  if (auto* popup = _popup.get()) popup->onClickGradeUpHandler();
  _executeNewBird();
}

void EquipmentMainComponent::refreshHandler() {
  if (auto* popup = _popup.get()) popup->onClickRefreshHandler();
}

void EquipmentMainComponent::onClickChangeEquipHandler() {
  // The feature is checked first, so that check runs even when there is no card or piece.
  if (!gameData().checkSystemOpenCondition(Feature::EquipmentChange, true) || !_card || !_piece) return;
  ModalPopup::open<EquipmentChangeListView>(_card, _piece->getEquipType());
}

void EquipmentMainComponent::unLoadHandler() {
  if (!gameData().checkSystemOpenCondition(Feature::EquipmentChange, true) || !_card || !_piece) return;
  // Sends the request without touching the piece or card held here; the panel changes when it is
  // next updated.
  EquipmentReinforce::Instance().reqChangeEquipment(proto::ChangeCardEquipmentC2S::UnDress, {_card->getId()},
                                                    _piece->getId());
}

}  // namespace client
