/*
 * Drives the panel of a battle preview: a strip with the data of one card, and buttons that open
 * the formation editor, the formation switch and the rules. The strip starts above the screen,
 * slides in on request and goes back up when the editor opens. Setting a card refills the labels,
 * icons and head in place. The battle screen is held by reference and hosts whatever the buttons
 * open, so it must outlive this panel. The fight type decides which buttons show and which
 * formation is edited.
 */
#include "client/view/battle/info/SkillRangeInfoView.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/battle/BattleCard.h"
#include "client/model/battle/Troops.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/guide/Guide.h"
#include "client/view/battle/BattleSheets.h"
#include "client/view/battle/BattleView.h"
#include "client/view/battle/info/ArtOfWarView.h"
#include "client/view/component/card/CardHeadView.h"
#include "config/card.pb.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr int kSwitchComponent = 105105;
constexpr int kEditComponent = 105106;
constexpr Vec2 kAboveScreen{0, 120};
constexpr Vec2 kIntoSwitchPlace{-90, 0};
constexpr double kSlideSeconds = 0.3;
constexpr float kHeadScale = 0.7;

}  // namespace

SkillRangeInfoView::SkillRangeInfoView(proto::FightType fightType, BattleView& screen)
    : BaseView("SkillRangeInfoView"), _fightType(fightType), _screen(screen) {
  LayoutBinding binding(*this);
  binding.outlet("cardStrip", _cardStrip)
      .outlet("labelHp", _labelHp)
      .outlet("labelAtk", _labelAtk)
      .outlet("labelCardName", _labelCardName)
      .outlet("labelActivitySkillName", _labelActivitySkillName)
      .outlet("labelCardType", _labelCardType)
      .outlet("containerHead", _containerHead)
      .outlet("containerSkillRangeIcon", _skillRangeIcon)
      .outlet("nodeCardType", _troopIcon)
      .on("clickBtnHandler", this, &SkillRangeInfoView::clickBtnHandler)
      .on("clickBtnChangeFormationHandler", this, &SkillRangeInfoView::clickBtnChangeFormationHandler)
      .on("editBattleFormationHandler", this, &SkillRangeInfoView::editBattleFormationHandler);
  Layout& layout = *addChild(Layouts::Instance().load("SkillRangeInfoView.ccbi", binding));
  // The strip's resting place is the origin of its parent, so this offset alone keeps it out of
  // sight until it slides in.
  _cardStrip->setPosition(kAboveScreen);

  Node& switchButton = layout.get("btnChangeBattleFormation");
  Node& editButton = layout.get("btnEditBattleFormation");
  // A real-time fight between players hides the whole tool group, though both buttons are still
  // registered with the guide below.
  layout.get("tools").setVisible(fightType != proto::PVP_REAL_TIME);
  // A tower fight has its own formation slot and offers no switch, so the edit button moves 90 to
  // the left into the gap.
  if (fightType == proto::PVE_BABLE) {
    switchButton.setVisible(false);
    editButton.setPosition(editButton.position() + kIntoSwitchPlace);
  }
  Guide::Instance().registComponent(kSwitchComponent, &switchButton, ControllerType::BATTLE_CONTROLLER);
  Guide::Instance().registComponent(kEditComponent, &editButton, ControllerType::BATTLE_CONTROLLER);
}

void SkillRangeInfoView::askForMissingFormation() {
  if (_fightType != proto::PVE_BABLE) return;
  const Formation& tower =
      BattleFormation::Instance().getCardsFormationByBattleIndex(proto::BATTLE_INDEX_BABLE);
  // Counts the entries whose leader field is 1. An empty formation also counts 0 and opens the
  // editor.
  if (std::ranges::count(tower, 1, &FormationEntry::leader) == 0) editBattleFormationHandler();
}

void SkillRangeInfoView::slideIn() { _cardStrip->run(moveTo(kSlideSeconds, {})); }

void SkillRangeInfoView::setCard(std::shared_ptr<BattleCard> card) {
  _card = std::move(card);
  // Null drops the card but leaves the labels and icons of the last one standing.
  if (!_card) return;
  _labelHp->setText(std::to_string(_card->getHpFix()));
  _labelAtk->setText(std::to_string(_card->getAttackFix()));
  _troopIcon->setFrame(_resFrame(PbTroopSpt(PbTroopType{_card->getSpecies()})));
  _labelCardType->setText(AllConfig::unittype().at(_card->getSpecies()).name());
  showSkill(*_card);
  // Without this, the heads of earlier cards would pile up under the new one.
  _containerHead->removeAllChildren();
  // The scale sits on a node of its own between container and head, so the head view's own scale
  // is left alone.
  auto* head = _containerHead->add();
  head->setScale(kHeadScale);
  head->add<CardHeadView>(_card);
  _labelCardName->setText(_card->getName());
}

void SkillRangeInfoView::showSkill(const BattleCard& card) {
  const Skill* skill = card.getSkill();
  _labelActivitySkillName->setText(skill ? skill->getName() : _tr("none"));
  // A card without a skill, or a skill without a range picture, gets an empty frame, which wipes
  // the picture of the card before.
  _skillRangeIcon->setFrame(skill && skill->getRangeResId() > 0 ? _resFrame(skill->getRangeResId())
                                                                : SpriteFrame());
  // The range picture is turned upside down for a card that stands outside the attacker's cells.
  // It is set for each card, since the same sprite is used again.
  _skillRangeIcon->setFlipY(!kAttackerCells.contains(card.getPos()));
}

void SkillRangeInfoView::editBattleFormationHandler() {
  // Outside the tower the editor opens on the attack formation in use at the time of the call, so
  // a switch made earlier is respected.
  const BattleIndex slot = _fightType == proto::PVE_BABLE
                               ? proto::BATTLE_INDEX_BABLE
                               : BattleFormation::Instance().getCurrentAttackBattleFormationIdx();
  BattleSheets::openFormationEditor(_screen, slot);
  _screen.setSelfCardsVisible(false);
  _screen.setEnabledCardEnterEffect(false);
  // A slide-in may still be running; it would pull the strip down against the move that takes it
  // up.
  _cardStrip->stopAllActions();
  _cardStrip->run(moveTo(kSlideSeconds, kAboveScreen));
  // Listeners are told last, when the editor is open and the player's own cards are already
  // hidden.
  editorOpened.emit();
}

void SkillRangeInfoView::clickBtnChangeFormationHandler() {
  BattleSheets::openFormationSwitch(_screen,
                                    BattleFormation::Instance().getCurrentAttackBattleFormationIdx());
}

void SkillRangeInfoView::clickBtnHandler() {
  auto* pages = _screen.addChild(make<ArtOfWarView>(), battle_z::kArtOfWar);
  // Closing the rules calls the battle screen's guide trigger, so the receiver is the screen and
  // not this panel.
  pages->closed.connect(&_screen, &BattleView::battleGuideTrggier);
  Guide::Instance().removeGuideLayer();
}

}  // namespace client
