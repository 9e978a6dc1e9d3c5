/*
 * Shows a card as a small head by filling the parts of one loaded layout. setCard is the centre: a
 * card redraws the troop, level, border and portrait, while null switches to the empty slot. The
 * level depends on two settings, an optional visibility and a fade switch, which setCard reads and
 * the setters apply at once. A click passes a flag and then goes to the callback, or opens an
 * OrbitCard if there is none.
 */
#include "client/view/component/card/CardHeadView.h"

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/model/battle/Troops.h"
#include "client/model/item/Card.h"
#include "client/model/item/ItemLook.h"
#include "client/view/component/card/CardArt.h"
#include "client/view/component/card/OrbitCard.h"
#include "config/card.pb.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widget/Menu.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kPortraitSize{92, 92};
constexpr float kTroopSignScale = 0.7;
constexpr int kTroopTypes = 10;
constexpr double kBlinkFade = 1.5;
constexpr double kBlinkHold = 1;
constexpr double kSteadyFade = 0.25;

}  // namespace

CardHeadView::CardHeadView(CardPtr card) : BaseView("CardHeadView") {
  engine::LayoutBinding binding(*this);
  binding.outlet("headContainer", _headContainer)
      .outlet("portraitNode", _portraitNode)
      .outlet("spritePortrait", _spritePortrait)
      .outlet("nodeBorder", _nodeBorder)
      .outlet("nodeJobPlace", _nodeJobPlace)
      .outlet("nodeLevelCon", _nodeLevelCon)
      .outlet("spriteLv", _spriteLv)
      .outlet("labelLevel", _labelLevel)
      .outlet("marshalIcon", _marshalIcon)
      .outlet("jiaSprite", _jiaSprite)
      .outlet("spriteLock", _spriteLock)
      .outlet("isSelectedIcon", _isSelectedIcon)
      .outlet("clickHeadMenu", _clickHeadMenu)
      .on("clickHeadCallBack", this, &CardHeadView::onClickHeadCallBack);
  addChild(engine::Layouts::Instance().load("CardHeadView.ccbi", binding.requireEveryOutlet()));
  setSize(_headContainer->size());
  setAnchor(anchor::kBottomLeft);
  // This and setCard use the outlets, so both must come after the load has filled them.
  setHeadClickPriority(kDefaultClickPriority);
  if (card) setCard(std::move(card));
}

void CardHeadView::setCard(CardPtr card) {
  _cardModel = std::move(card);
  if (!_cardModel) return showEmptySlot();
  // Kept for the click, which opens the card's face by this id when no callback is set.
  _configId = _cardModel->getConfigId();
  showTroop();
  _labelLevel->setText(getLvVisible() ? std::to_string(_cardModel->getLevel()) : "");
  // Looks for running actions first, so that another card does not start a second blink on top of
  // the first.
  if (getLvVisible() && _isLvFadeEnabled && !_nodeLevelCon->hasActions()) blinkLevel();
  if (const Res border = _res(equipmentFrameId(_cardModel->getGrade(), _cardModel->getImproveGrade()))) {
    // Cleared only once the new border is found, so an id without a picture keeps the border
    // already there.
    _nodeBorder->removeAllChildren();
    border.showIn(*_nodeBorder);
  }
  showPortrait(true);
  _nodeJobPlace->setVisible(true);
  _jiaSprite->setVisible(false);
  if (const int picture = _cardModel->getUnitHeadPic()) setIconWithUnitHeadPicId(picture);
  _marshalIcon->setVisible(_cardModel->getIsBoss());
}

void CardHeadView::setCardByConfigId(int configId) { setCard(std::make_shared<Card>(configId)); }

void CardHeadView::showEmptySlot() {
  showPortrait(false);
  for (Node* detail : {_marshalIcon, _isSelectedIcon, _nodeJobPlace}) detail->setVisible(false);
  _jiaSprite->setVisible(true);
  hideLevel();
}

void CardHeadView::showTroop() {
  const int troop = _cardModel->getSpecies();
  // Tested before the cast to the enum below. A troop out of range leaves the place as it is.
  if (troop < 1 || troop > kTroopTypes) return;
  const Res sign = _res(PbTroopSpt(static_cast<PbTroopType>(troop)));
  if (!sign) return;
  _nodeJobPlace->removeAllChildren();
  sign.showIn(*_nodeJobPlace)->setScale(kTroopSignScale);
  // Added after the sign but drawn behind it because of its depth of -1. Grade 3 takes 3022010 + 3
  // = 3022013.
  _res(card_art::kTroopBackdrop + _cardModel->getGrade()).showIn(*_nodeJobPlace, {}, -1);
}

// Switches two separate pictures together: the sprite that takes a named frame, and the node that
// holds the head picture.
void CardHeadView::showPortrait(bool isShown) {
  _spritePortrait->setVisible(isShown);
  _portraitNode->setVisible(isShown);
}

void CardHeadView::setIconWithUnitHeadPicId(int resourceId) {
  _portraitNode->removeAllChildren();
  // Gives the picture the same 92 x 92 whatever size it comes in. If nothing was drawn, the node
  // just stays empty.
  if (Node* picture = _res(resourceId).showIn(*_portraitNode)) picture->setSize(kPortraitSize);
}

void CardHeadView::setIconWithConfigId(int configId) {
  if (configId == 0) return setThumbnailTextureName("playstates-image-wenhao.png");
  // An id without a row is logged and leaves the current picture alone.
  if (const auto* unit = AllConfig::unit().find(configId))
    return setIconWithUnitHeadPicId(unit->unit_head_pic());
  base::log::error("No head picture for config id {}", configId);
}

void CardHeadView::setThumbnailTextureName(const std::string& frameName) {
  _spritePortrait->setFrame("#" + frameName);
}

void CardHeadView::hideCardDetails() {
  showPortrait(true);
  for (Node* detail : {_marshalIcon, _isSelectedIcon, _nodeJobPlace, _jiaSprite, _spriteLock}) {
    detail->setVisible(false);
  }
  // The level goes only if it was switched off before, so a caller who wants it gone calls
  // setLvVisible(false) first.
  if (!getLvVisible()) hideLevel();
}

void CardHeadView::setLvFadeEnabled(bool isEnabled) {
  _isLvFadeEnabled = isEnabled;
  // Stopped first, or an old blink would run on against the fade started below.
  _nodeLevelCon->stopAllActions();
  // A blink that is cut short must not leave the level half faded.
  _nodeLevelCon->setOpacity(255);
  // Passes only an explicit true. While the visibility is still unset, starting the blink is left
  // to setCard.
  if (_isLvVisible != true) return;
  if (isEnabled) return blinkLevel();
  _nodeLevelCon->run(fadeIn(kSteadyFade));
}

void CardHeadView::setLvVisible(bool isVisible) {
  _isLvVisible = isVisible;
  if (!isVisible) return hideLevel();
  // Without a card there is no level to write, but the choice is already stored and setCard will
  // read it.
  if (!_cardModel) return;
  setLvStr(std::to_string(_cardModel->getLevel()));
  _spriteLv->setVisible(true);
}

void CardHeadView::setLvStr(const std::string& text) { _labelLevel->setText(text); }

void CardHeadView::hideLevel() {
  _spriteLv->setVisible(false);
  _labelLevel->setText("");
}

// One round takes 1.5 + 1 + 1.5 = 4 seconds and repeats until the actions of the node are stopped.
void CardHeadView::blinkLevel() {
  _nodeLevelCon->run(repeatForever(sequence(fadeIn(kBlinkFade), delay(kBlinkHold), fadeOut(kBlinkFade))));
}

void CardHeadView::setLocked(bool isLocked) {
  _spriteLock->setVisible(isLocked);
  // Unlocking does not bring this sprite back; setting a null card does.
  if (isLocked) _jiaSprite->setVisible(false);
}

// Touch is only ever switched on here. With false, it is the flag that makes onClickHeadCallBack
// ignore the tap.
void CardHeadView::enableClick(bool isEnabled) {
  _isEnableClick = isEnabled;
  if (isEnabled) _clickHeadMenu->setTouchEnabled(true);
}

void CardHeadView::setHeadClickPriority(int priority) { _clickHeadMenu->setTouchPriority(priority); }

void CardHeadView::onClickHeadCallBack() {
  if (!_isEnableClick) return;
  // The card handed over is null for an empty slot, so the callback has to allow for that.
  if (_clickCallback) return _clickCallback(_cardModel);
  // The id is still 0 if the head was only ever given a picture and no card, and then nothing
  // opens.
  if (_configId != 0) make<OrbitCard>(_configId)->show();
}

}  // namespace client
