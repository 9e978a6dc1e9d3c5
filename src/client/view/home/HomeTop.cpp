/*
 * Fills the header from the current player's record and keeps it current while it is on screen.
 * The constructor binds the layout's named nodes to fields, so update() and its helpers can write
 * to them directly. onEnter() draws once and then lets three notifications call update() again,
 * while the talent points also have an event of their own. The head is rebuilt only when the
 * avatar id differs from the one last set. The details popup is held weakly and is closed when the
 * header leaves.
 */
#include "client/view/home/HomeTop.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/Saturating.h"
#include "client/common/EventType.h"
#include "client/common/NumberHelp.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/hub/BattleAbility.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Avatar.h"
#include "client/model/player/Player.h"
#include "client/model/talent/Talent.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/home/PlayerInfoView.h"
#include "config/player.pb.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/CircleMask.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/text/ScrollNumberl.h"

namespace client {
using namespace engine;
namespace {

constexpr float kVipLevelGap = 5;
constexpr float kHeadRadius = 46;
constexpr float kHeadScale = 0.85f;
constexpr float kHeadFrameScale = 0.95f;

// How far the player has come towards the next level; 0 at the top level.
float experienceShare(const Player& lord) {
  // The current row's totalexp is the starting point and the next row's exp is the width of the
  // step. With totalexp 1000, a next exp of 400 and 1100 experience, the share is 100 / 400 =
  // 0.25. The clamp holds a record that lies outside its level's range between 0 and 1.
  const auto* level = AllConfig::charlevel().find(lord.getLevel());
  const auto* next = level ? AllConfig::charlevel().find(lord.getLevel() + 1) : nullptr;
  if (!next || next->exp() <= 0) return 0;
  return std::clamp(
      static_cast<float>(base::saturatedDifference(lord.getExperience(), level->totalexp())) / next->exp(),
      0.f, 1.f);
}

}  // namespace

HomeTop::HomeTop() : BaseView("HomeTop") {
  Node* spiritPlace = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("nodeHead", _nodeHead)
      .outlet("progressBarCon", spiritPlace)
      .outlet("lableNickName", _nickName)
      .outlet("moneyLable", _money)
      .outlet("coinLable", _coins)
      .outlet("loyaltyLable", _tokens)
      .outlet("telentPointLable", _talentPoints)
      .outlet("lableLeadship", _leadship)
      .outlet("lableLeadshipRed", _leadshipRed)
      .outlet("label_vipLevel", _vipLevel)
      .outlet("levelLabel", _level)
      .outlet("label_zhandouli", _ability)
      .outlet("spriteVipIcon", _vipIcon)
      .outlet("spriteExp", _experience)
      .on("headClickHandler", this, &HomeTop::enterPlayerInfoHandler)
      .on("goToPayHandler", [] { navigator().go(route::Shop{ShopCurViewType::PAY}); });
  addChild(Layouts::Instance().load("HomeTop.ccbi", binding));
  // Read before showExperience() crops the sprite for the first time, because each later crop is
  // worked out from this full size.
  _gaugeSize = _experience->size();
  _spiritBar = spiritPlace->add<ProgressBarView>("#progress_bg.png", "#progress_green.png");
  _spiritBar->setAnchorPoint({0, 0});
  _spiritBar->setLabelEnabled(true);
}

void HomeTop::onEnter() {
  update();
  for (const auto event : {EventType::UPDATE_LEADSHIP, EventType::HOME_UPDATE, EventType::PLAYER_UPDATE})
    notifications().observe(event, this, &HomeTop::update);
  Talent::SetEvent(&TalentEvents::TALENT_BANK_CHANGED, &HomeTop::showTalentPoints, this);
}

void HomeTop::onExit() {
  // The popup calls back into this header as its delegate, so it must not outlast it on screen.
  closePlayerInfoHandler();
  Talent::SetEvent(&TalentEvents::TALENT_BANK_CHANGED, nullptr, this);
}

void HomeTop::update() {
  const Player* lord = gameData().getCurrentPlayer();
  // Without a current player the header keeps whatever it showed last.
  if (!lord) return;
  _nickName->setText(lord->getName());
  _level->setText(NumberHelp::shownFigure(lord->getLevel(), 1, lord->getMaxLevel()));
  _tokens->setText(fmt::format("{}/{}", lord->getToken(), lord->getMaxToken()));
  _money->setText(NumberHelp::shownFigure(lord->getMoney()));
  _coins->setNumber(NumberHelp::greateThanZero(lord->getCoin()), _tr("wan"));
  if (lord->isTalentInited()) showTalentPoints();
  showVip(*lord);
  // _avatar starts empty and so differs from any id, even 0; the first update therefore sets the
  // head.
  if (_avatar != lord->getAvatar()) setAvatar(lord->getAvatar());
  showExperience(*lord);
  // A maximum of 0 shows an empty bar instead of dividing by it. 30 of 120 spirit gives 25.
  _spiritBar->setPercent(lord->getMaxSpirit() > 0 ? 100.0 * lord->getSpirit() / lord->getMaxSpirit() : 0);
  showFormation(*lord);
}

void HomeTop::showTalentPoints() { _talentPoints->setNumber(player().getTalentBankPoints(), _tr("wan")); }

void HomeTop::showVip(const Player& lord) {
  _vipIcon->setVisible(lord.isVipState());
  _vipLevel->setVisible(lord.isVipState());
  _vipLevel->setText(NumberHelp::shownFigure(lord.getVipLevel(), 0, lord.getMaxVipLevel()));
  // Follows the icon's right side: an icon at x 10 with a width of 40 puts the level at 55.
  _vipLevel->setPositionX(_vipIcon->position().x + _vipIcon->size().width + kVipLevelGap);
}

void HomeTop::showExperience(const Player& lord) {
  // The end of the crop stays at the full height while its start moves. With a gauge 80 high and a
  // share of 0.25, the height is 20 and the crop runs from 60 to 80.
  const float height = _gaugeSize.height * experienceShare(lord);
  _experience->setTextureRect({0, _gaugeSize.height - height, _gaugeSize.width, height});
}

void HomeTop::showFormation(const Player& lord) {
  const CardList cards = package().getBattleCards();
  int used = 0;
  for (const CardPtr& card : cards) used += card->getLeadCost();
  // Both labels get the same text and exactly one is visible. A cost equal to the limit still
  // counts as within it: 30/30 shows the plain label, 31/30 the red one.
  for (BitmapLabel* label : {_leadship, _leadshipRed})
    label->setText(fmt::format("{}/{}", used, lord.getLeadShip()));
  _leadship->setVisible(used <= lord.getLeadShip());
  _leadshipRed->setVisible(!_leadship->isVisible());
  _ability->setText(std::to_string(getBattleAbilityForCards(cards)));
}

void HomeTop::setAvatar(int avatar) {
  // Stored before the picture is looked up, so an avatar without one is not looked up again on
  // each update().
  _avatar = avatar;
  const auto picture = findAvatarPicture(avatar);
  const NodePtr head = picture ? _res(*picture).node : nullptr;
  if (!head) return;
  head->setScale(kHeadScale);
  _nodeHead->removeAllChildren();
  _nodeHead->add<Sprite>("#home_head_bg.png")->setScale(kHeadFrameScale);
  _nodeHead->add<CircleMask>(kHeadRadius, head);
}

void HomeTop::enterPlayerInfoHandler() {
  // A popup that has left the scene by another way has no parent, so a new one opens in its place.
  if (_playerInfoView && _playerInfoView->parent()) return;
  _playerInfoView = &ModalPopup::open<PlayerInfoView>();
  _playerInfoView->setDelegate(this);
}

void HomeTop::closePlayerInfoHandler() {
  // The field is emptied before the popup is removed, so a second call finds nothing to close.
  if (const auto popup = std::exchange(_playerInfoView, nullptr)) popup->removeFromParent();
}

}  // namespace client
