/*
 * Shows one card from the line-up or the idle cards, with its stars, skills, equipment and the
 * buttons that improve it, and lets the player swipe to its neighbours. After construction,
 * enter() picks the place and fills the three portrait cells. Both a new card and a refresh go
 * through setCurrentShowCard, which stores _card and runs showHints, showButtons and showInfo in
 * that order. A swipe slides the cells and ends in touchAtHead. A null _card stands for an empty
 * place, and the refresh steps then hide or clear what belongs to a card.
 */
#include "client/view/line_up/CardFormationDetailView.h"

#include "client/config/AllConfig.h"
#include "client/controller/line_up/PlayStatesController.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/battle/Troops.h"
#include "client/model/collection/Illustrated.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/enhance/EquipmentReinforce.h"
#include "client/model/enhance/EquipmentRules.h"
#include "client/model/hub/BattleAbility.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/SkillText.h"
#include "client/model/item/Card.h"
#include "client/model/line_up/CardCarousel.h"
#include "client/model/line_up/EquipmentLevelUp.h"
#include "client/model/line_up/PlayStates.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipPic.h"
#include "client/view/enhance/CardLevelUpView.h"
#include "client/view/enhance/CardSkillUpView.h"
#include "client/view/enhance/CardSurmountView.h"
#include "client/view/equipment/EquipmentChangeListView.h"
#include "client/view/equipment/EquipmentReinforceView.h"
#include "client/view/line_up/CardFormationCombineSkillView.h"
#include "client/view/line_up/CardFormationPropertyView.h"
#include "client/view/notice/NoticeView.h"
#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "config/skill.pb.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/RichLabel.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

// The distance between portrait cells. They rest at 0, 640 and 1280 in a container moved by -640,
// so the middle one falls on the mask's origin.
constexpr float kCellSpacing = 640;
constexpr float kPortraitX = 280;
constexpr float kPortraitScale = 0.75f;
constexpr double kSlideSeconds = 0.15;
constexpr float kStarStep = 18;
constexpr int kMaxStars = 5;
constexpr int kTopLevel = 100;
constexpr float kRichFont = 20;
constexpr float kBadgeScale = 0.9f;
// The "nothing to raise" toast floats this far above the centre, clear of the card.
constexpr float kNothingToRaiseLift = 170;
constexpr float kHalfScale = 0.5f;
constexpr double kBlinkSeconds = 0.8;
constexpr Vec2 kHintPlace{0.9f, 0.9f};

constexpr int kGateSkillUp = 8;
// The improvement popups lie over the detail and go before its touches.
constexpr int kImprovementPriority = -256;
constexpr int kGateSurmount = 10;
constexpr int kGateEquipment = 29;
constexpr int kGateLvUpEquip = 37;

constexpr int kStrengthIcon = 3042001;
constexpr int kIntelligenceIcon = 3042002;

enum GuideComponent {
  kGuideLevelUp = 106010,
  kGuideStarUp = 106004,
  kGuideLvUpEquip = 106007,
  kGuideSkillUp = 106008,
  kGuideWeapon = 106301,
  kGuideArmor = 106302,
  kGuideAccessory = 106303,
  kGuideClose = 106401,
};

// Countries 2, 3 and 4 have flags of their own; any other value, known or not, gets the default
// one.
int flagOf(int country) {
  switch (country) {
    case 2: return 3022009;
    case 3: return 3022007;
    case 4: return 3022010;
    default: return 3022008;
  }
}

// Asks whether a feature is open to the player. Button handlers let it show the reason for a
// refusal; refreshes pass false, so that merely showing a card raises no message.
bool gate(int feature, bool showReason = true) {
  return static_cast<bool>(gameData().checkSystemOpenCondition(feature, showReason));
}

// Adds a hidden hint near the button's corner, at nine tenths of its size: a button of 100 by 80
// gets it at 90, 72. As the button's child, the hint moves with it.
TipPic& hintOn(Node& button) {
  auto& hint = *button.add<TipPic>();
  hint.setPosition({button.size().width * kHintPlace.x, button.size().height * kHintPlace.y});
  hint.setVisible(false);
  return hint;
}

// Gives 0 for a piece without a configuration row. Callers compare the result with an exclusive
// root above 0, so such a piece does not match.
int equipmentRoot(const Equipment& piece) {
  const auto* row = AllConfig::equipment().find(piece.getConfigId());
  return row ? row->equip_root() : 0;
}

}  // namespace

CardFormationLargePortraiView::CardFormationLargePortraiView() : Node(Size(kCellSpacing, 0)) {}

// Replaces the portrait. A null card leaves the cell empty, which is how places without a card
// appear in the carousel.
void CardFormationLargePortraiView::setCard(CardPtr card) {
  _card = std::move(card);
  removeAllChildren();
  if (!_card) return;
  if (Node* portrait = _res(_card->getUnitPic()).showIn(*this, {kPortraitX, 0})) {
    portrait->setAnchor({0.5f, 0});
    portrait->setScale(kPortraitScale);
  }
}

// Prepares the layout and the touches but shows no card yet. The size has to be set first, since
// the background is centred on it.
CardFormationDetailView::CardFormationDetailView(std::shared_ptr<PlayStates> model, bool inLineUp,
                                                 PlayStatesController& delegate)
    : BaseView("CardFormationDetailView"),
      _model(std::move(model)),
      _delegate(&delegate),
      _inLineUp(inLineUp) {
  setSize(runningScene().size());
  add<Sprite>("img/pvp_rank_match/pvp_rank_match_bg.png")->setPosition(size().center());
  bindLayout();
  listenToTouches(*this, {.priority = kPriority,
                          .swallows = true,
                          .began = [this](const Touch& touch) { return onTouchBegan(touch.location); },
                          .moved = [this](const Touch& touch) { onTouchMoved(touch.delta()); },
                          .ended = [this](const Touch&) { onTouchEnded(); }});
}

void CardFormationDetailView::bindLayout() {
  LayoutBinding binding(*this);
  binding.outlet("closeMenuItem", _close)
      .outlet("menuStars", _menuStars)
      .outlet("btnWeapon", _equipmentButtons[0])
      .outlet("btnArmor", _equipmentButtons[1])
      .outlet("btnAccessory", _equipmentButtons[2])
      .outlet("btnLvUpEquip", _lvUpEquip)
      .outlet("btnAddCardExp", _addCardExp)
      .outlet("btnAddStar", _addStar)
      .outlet("btnAddSkillExp", _addSkillExp)
      .outlets("btnStar{i}", _stars)
      .outlet("btnCombineInfo", _combineInfo)
      .outlet("node_mask", _mask)
      .outlet("nodeWeapon", _slots[0])
      .outlet("nodeArmor", _slots[1])
      .outlet("nodeAccessory", _slots[2])
      .outlet("nodeActiviteSkillDesc", _activeSkill)
      .outlet("nodePasSkillDesc", _talent)
      .outlet("nodeCommbineSkillDesc", _combineSkill)
      .outlet("containerBg", _background)
      .outlet("nodeProgressBar", _progressPlace)
      .outlet("nodeNameBoader", _nameBoard)
      .outlet("nodeUnitType", _unitType)
      .outlet("flagContainer", _flag)
      .outlet("nodeUnitSkillType", _skillType)
      .outlet("label_zhandouli", _ability)
      .outlet("levelLabel", _level)
      .outlet("labelName", _name)
      .outlet("labelSubRank", _subRank)
      .on("closeHandler", this, &CardFormationDetailView::closeHandler)
      .on("cardLevelUpHandler", this, &CardFormationDetailView::cardLevelUpHandler)
      .on("addStarHandler", this, &CardFormationDetailView::addStarHandler)
      .on("addSkillExpHandler", this, &CardFormationDetailView::addSkillExpHandler)
      .on("LvUpEquipHandler", this, &CardFormationDetailView::LvUpEquipHandler)
      .on("weaponSelectHandler", [this] { equipmentHandler(EquipmentTypeWeapon); })
      .on("armorSelectHandler", [this] { equipmentHandler(EquipmentTypeArmor); })
      .on("accessorySelectHandler", [this] { equipmentHandler(EquipmentTypeAccessory); })
      .on("propertyTipHandler", this, &CardFormationDetailView::propertyTipHandler)
      .on("combimeAlertHandler", this, &CardFormationDetailView::combimeAlertHandler);
  addChild(Layouts::Instance().load("CardFormationDetailView.ccbi", binding.requireEveryOutlet()));

  _container = _mask->add<Node>();
  // Moves the row one cell to the left, so that cell 1 is the one in view and cells 0 and 2 wait
  // on either side.
  _container->setPosition({-kCellSpacing, 0});
  for (size_t cell = 0; cell < _cells.size(); ++cell) {
    _cells[cell] = _container->add<CardFormationLargePortraiView>();
    _cells[cell]->setName("portrait" + std::to_string(cell + 1));
  }
  for (Button* star : _stars) star->setEnabled(false);
  // The stars' original place is kept because showInfo shifts them for each card; measuring from
  // the current place would add the shifts up.
  _starsX = _menuStars->position().x;
  // The index runs over weapon, armor and accessory, the order in which the buttons and slots were
  // bound. Hints and add icons made here must keep to it.
  for (size_t kind = 0; kind < _equipmentButtons.size(); ++kind) {
    Button& button = *_equipmentButtons[kind];
    _gradeUpHints[kind] = &hintOn(button);
    _addIcons[kind] = button.add<Sprite>("#card_formation_add_equipment.png");
    _addIcons[kind]->setPosition(button.size().center());
    _addIcons[kind]->setVisible(false);
  }
  _levelUpHint = &hintOn(*_addCardExp);
  _skillUpHint = &hintOn(*_addSkillExp);
  _lvUpEquipHint = &hintOn(*_lvUpEquip);
}

// Reads the list afresh at each call, so a place is looked up in the present order of cards and
// not in a stored copy.
CardList CardFormationDetailView::cards() const {
  return _inLineUp ? PlayStates::getBattleCards() : PlayStates::getIdleCards();
}

// Null for a place outside the list, negative ones included. The carousel relies on this for its
// empty place and for neighbours that do not exist.
CardPtr CardFormationDetailView::cardAt(int place) const {
  const CardList list = cards();
  return place >= 0 && place < static_cast<int>(list.size()) ? list[place] : nullptr;
}

// Starts the view on the model's current place. It has to run after construction, since it creates
// the star hint and measures the ring before anything is shown.
void CardFormationDetailView::enter() {
  _ring = card_carousel::ringSize(_inLineUp, static_cast<int>(cards().size()));
  _selected = _model->getCurrentShowCardIdx();
  const CardPtr card = cardAt(_selected);
  if (!card) {
    // The empty place after the last card.
    _selected = static_cast<int>(cards().size());
  } else if (auto* delegate = _delegate.get()) {
    delegate->playDubbingByCard(card);
  }
  for (Node* slot : _slots) slot->setVisible(false);
  // Needed before setCurrentShowCard, because showInfo hides this hint without checking that it
  // exists.
  _starUpHint = &hintOn(*_addStar);
  buildCarousel(_selected);
  setCurrentShowCard(card);
  // Comes last, when buildCarousel has registered the buttons that the guide can point to.
  _executeNewBird();
}

void CardFormationDetailView::onEnter() {
  BaseView::onEnter();
  // The cover is kept in a member because it has to last while the view is on stage; onExit gives
  // it up.
  _tickerCover = runningScene().getNoticeView().cover();
  EquipmentReinforce::Instance().setPlaystatesView(this);
}

void CardFormationDetailView::onExit() {
  _model->updateAbility(false);
  auto& equipment = EquipmentReinforce::Instance();
  // The pointer back to this view is cleared before the popup is closed, so closing it cannot
  // reach the departing view through EquipmentReinforce.
  equipment.setPlaystatesView(nullptr);
  if (auto* popup = equipment.getContainerView()) popup->close();
  _tickerCover.reset();
  BaseView::onExit();
}

void CardFormationDetailView::buildCarousel(int place) {
  fillCells(place);
  _registNewBirdComponent(kGuideLevelUp, _addCardExp);
  _registNewBirdComponent(kGuideStarUp, _addStar);
  _registNewBirdComponent(kGuideLvUpEquip, _lvUpEquip);
  _registNewBirdComponent(kGuideSkillUp, _addSkillExp);
  _registNewBirdComponent(kGuideWeapon, _equipmentButtons[0]);
  _registNewBirdComponent(kGuideArmor, _equipmentButtons[1]);
  _registNewBirdComponent(kGuideAccessory, _equipmentButtons[2]);
  _registNewBirdComponent(kGuideClose, _close);
}

// Gives the three cells the cards around a place and puts them back at 0, 640 and 1280. This also
// undoes any offset left by a drag or a slide.
void CardFormationDetailView::fillCells(int place) {
  const auto places = card_carousel::cellPlaces(place, _ring);
  for (size_t cell = 0; cell < _cells.size(); ++cell) {
    _cells[cell]->setCard(cardAt(places[cell]));
    _cells[cell]->setPosition({kCellSpacing * static_cast<float>(cell), 0});
  }
}

bool CardFormationDetailView::onTouchBegan(Vec2 location) {
  // Touches are refused while the cells are sliding, so a drag cannot move them against the
  // animation. Those below half the scene's height are refused too, as the carousel is worked from
  // the upper half.
  if (_isSliding || location.y < runningScene().size().height / 2) return false;
  _touchX = location.x;
  _centreStartX = _cells[1]->position().x;
  return true;
}

void CardFormationDetailView::onTouchMoved(Vec2 delta) {
  for (auto* cell : _cells) cell->setPosition(cell->position() + Vec2{delta.x, 0});
}

void CardFormationDetailView::onTouchEnded() {
  // Positive when the cells were pulled to the left: the middle cell going from 640 to 540 gives
  // 100.
  const float offset = _centreStartX - _cells[1]->position().x;
  const auto swipe = card_carousel::swipeOf(offset);
  if (swipe == card_carousel::Swipe::Tap) {
    // A tap may still have moved the cells a little, so they are put back before the property
    // popup opens.
    fillCells(_selected);
    return propertyTipHandler();
  }
  const int target = card_carousel::targetOf(_selected, swipe, _ring);
  // With no card at the target, the cells slide back to where they were, and -1 tells slide to
  // keep the present card.
  if (!cardAt(target)) return slide(0, -1);
  // For the previous card the row moves by +640, which brings cell 0 to 640, where cell 1 was. For
  // the next one, -640 brings cell 2 there.
  slide(swipe == card_carousel::Swipe::Previous ? kCellSpacing : -kCellSpacing, target);
}

// Moves the three cells together and takes new touches again when they have arrived. A target of 0
// or more becomes the shown card; a negative one changes nothing.
void CardFormationDetailView::slide(float shift, int target) {
  _isSliding = true;
  for (size_t cell = 0; cell < _cells.size(); ++cell) {
    const Vec2 rest{kCellSpacing * static_cast<float>(cell) + shift, 0};
    const bool isLast = cell + 1 == _cells.size();
    _cells[cell]->run(sequence(moveTo(kSlideSeconds, rest), call([this, isLast, target] {
                                 // All three cells run this callback, but the change of card must
                                 // happen once, so the last one alone acts.
                                 if (!isLast) return;
                                 // Still counts as sliding while the card changes, so no touch can
                                 // begin in between.
                                 if (target >= 0) touchAtHead(target);
                                 _isSliding = false;
                               })));
  }
}

// Makes a place the current one. Afterwards cell 1 holds the card that has just slid into view and
// stands at the same spot, so the return of the row to its resting places is not seen as a jump.
void CardFormationDetailView::touchAtHead(int place) {
  _selected = place;
  const CardPtr card = cardAt(place);
  // The controller is held weakly and may be gone; the view then still shows the card.
  if (auto* delegate = _delegate.get()) delegate->changeCurrentCard(card);
  setCurrentShowCard(card);
  fillCells(place);
}

// Runs the full refresh on the card already shown, so changed levels, stars, equipment and hints
// are all read again.
void CardFormationDetailView::updateView() {
  _model->updateAbility(false);
  setCurrentShowCard(_card);
}

// The one place where _card is set. The order below matters: showHints hides the hints that
// showButtons may then turn on, and showInfo fills in the rest.
void CardFormationDetailView::setCurrentShowCard(const CardPtr& card) {
  _card = card;
  auto& equipment = EquipmentReinforce::Instance();
  // An open equipment list was made for the card shown until now, so it is closed and its pointer
  // cleared before the new card appears.
  if (auto* list = equipment.getEquipmentSelectListView()) {
    list->close();
    equipment.setEquipmentSelectListView(nullptr);
  }

  // The button that raises all equipment needs a card, an open feature and at least one worn
  // piece. Outside Japanese, a weapon other than the card's exclusive one also hides it: with
  // exclusive root 12, a weapon of root 15 does so, while root 12 or an empty weapon slot does
  // not.
  bool oneKey = _card && gate(kGateLvUpEquip, false);
  if (_card) {
    const EquipmentPtr& weapon = _card->getWeapon();
    const int exclusive = _card->getActiveEquipId();
    if (weapon && exclusive > 0 && exclusive != equipmentRoot(*weapon) &&
        Localization::getLanguageType() != LanguageType::JPN)
      oneKey = false;
    if (!weapon && !_card->getArmor() && !_card->getAccessory()) oneKey = false;
  }
  _lvUpEquip->setVisible(oneKey);

  showHints();
  _model->updateAbility(true);
  showButtons();
  showInfo();
}

// Starts from everything hidden, so nothing of the previous card remains when the new one is null.
void CardFormationDetailView::showHints() {
  for (TipPic* hint : _gradeUpHints) hint->setVisible(false);
  for (Node* icon : _addIcons) icon->setVisible(false);
  for (TipPic* hint : {_levelUpHint, _skillUpHint, _lvUpEquipHint}) hint->setVisible(false);
  // The bar is built on the first refresh and then reused.
  if (!_expBar) {
    _expBar = _progressPlace->add<ProgressBarView>(SpriteFrame("#pg_bg.png"), SpriteFrame("#pg_green.png"),
                                                   SpriteFrame("#pg_yellow.png"));
    _expBar->setPercent(0, 1);
    _expBar->setPercent(0, 2);
  }
  _expBar->setVisible(false);
  if (!_card) return;

  if (auto* delegate = _delegate.get()) delegate->updateViewType(_card);
  _expBar->setVisible(true);
  _expBar->setPercent(_card->getExpPercentByLeve(_card->getLevel(), _card->getExperience()), 1);
  bool anyLvUp = false;
  for (size_t kind = 0; kind < kEquipmentTypes.size(); ++kind) {
    const EquipmentType slot = kEquipmentTypes[kind];
    // The add icon means an empty slot for which a fitting piece is at hand. equipmentHandler
    // later reads its visibility as that same answer.
    _addIcons[kind]->setVisible(!_card->getEquipment(slot) &&
                                !getEquipmentsByCardAndEquipmentType(*_card, slot).candidates.empty());
    _gradeUpHints[kind]->setVisible(getEquipmentsGradeUpEnabled(*_card, slot));
    // One piece that can be raised is enough for the shared hint; once one is found the remaining
    // slots are not asked.
    anyLvUp = anyLvUp || getEquipmentsLvUpEnabled(*_card, slot);
  }
  _lvUpEquipHint->setVisible(anyLvUp);
}

// Shows the improvement buttons as far as the card has room to grow. A card at its highest grade
// loses the star button, and a skill at level 100, or no skill at all, hides the skill button.
void CardFormationDetailView::showButtons() {
  if (!_card) {
    for (Button* button : {_addStar, _addSkillExp, _addCardExp}) {
      button->setVisible(false);
      button->setEnabled(false);
    }
    return;
  }
  const bool canStarUp = _card->getGrade() < _card->getMaxGrade();
  _addStar->setEnabled(canStarUp);
  _addStar->setVisible(canStarUp);
  const Skill* skill = _card->getSkill();
  const bool canSkillUp = skill && skill->getLevel() < kTopLevel;
  _addSkillExp->setEnabled(canSkillUp);
  _addSkillExp->setVisible(canSkillUp);
  _addCardExp->setEnabled(true);
  _addCardExp->setVisible(_card->getLevel() < kTopLevel);
  // While the feature is closed the hint is left alone, and showHints has already hidden it.
  if (gate(kGateSkillUp, false)) _skillUpHint->setVisible(Enhance::canSkillUpForCard(_card.get()));
  _levelUpHint->setVisible(_card->getEnabledLevelUp());
}

void CardFormationDetailView::showRich(Node& place, std::string markup, float width) {
  auto& label = *place.add<RichLabel>(std::move(markup), kRichFont, Size{width, 0});
  label.setColor(colors::kBlack);
  // The block's lower edge sits on its place.
  label.setPosition({0, label.size().height});
}

// Clears the whole panel and then fills it from _card. Values that need the unit's configuration
// are left out or replaced by "none" when no row is found.
void CardFormationDetailView::showInfo() {
  _cells[1]->setCard(_card);
  _starUpHint->setVisible(false);
  // The pieces below are added as new children on each refresh, so the old ones must go first or
  // they would pile up.
  for (Node* place : {_skillType, _activeSkill, _talent, _combineSkill, _background, _unitType, _flag}) {
    place->removeAllChildren();
  }
  _name->setText("");
  _level->setText("");
  _subRank->setText("");
  _ability->setText("");
  _combineInfo->setVisible(false);

  if (!_card) {
    _menuStars->setVisible(false);
    for (Node* slot : _slots) slot->setVisible(false);
    return;
  }
  const auto* unit = AllConfig::unit().find(_card->getConfigId());
  _mask->setVisible(true);
  _menuStars->setVisible(true);
  _starUpHint->setVisible(Enhance::isCardCanSurmounted(_card.get()));
  if (unit) _name->setText(card_carousel::verticalName(unit->unit_cardname()));
  _level->setText(std::to_string(_card->getLevel()));
  const int grade = _card->getGrade();
  // The improvement shows from grade 3 on, and when it is above 0: grade 3 with 2 improvements
  // reads +2 in the blue font, a higher grade uses the purple one.
  if (grade >= 3 && _card->getImproveGrade() > 0) {
    _subRank->setFont(grade == 3 ? "img/client/widget/words/change_number/change_number_blue.fnt"
                                 : "img/client/widget/words/change_number/change_number_purple.fnt");
    _subRank->setText("+" + std::to_string(_card->getImproveGrade()));
  }
  _ability->setText(std::to_string(getBattleAbilityForCards({_card})));
  _background->add<Sprite>("#card_formation_quality_" + std::to_string(grade) + ".png")
      ->setPosition({size().width / 2, size().height * 3 / 4});
  if (Node* troop = _res(PbTroopSpt(static_cast<PbTroopType>(_card->getSpecies()))).showIn(*_unitType)) {
    troop->setScale(kHalfScale);
  }
  if (unit) {
    // An even value gives the intelligence badge, an odd one the strength badge.
    auto& badge =
        *_skillType->add<Sprite>(_resFrame(unit->config() % 2 == 0 ? kIntelligenceIcon : kStrengthIcon));
    badge.setScale(kBadgeScale);
  }

  if (const Skill* skill = _card->getSkill(); skill && unit) {
    const auto* row = AllConfig::cardskill().find(unit->skill());
    const std::string name = row ? row->skill_name() : std::string();
    showRich(*_activeSkill,
             "「" + name + "」   " +
                 _tr("level_%{lv1}/%{lv2}", {{"lv1", skill->getLevel()}, {"lv2", skill->getMaxLevel()}}) +
                 "\n" + formatSkillDesc(*_card),
             335);
  } else {
    showRich(*_activeSkill, _tr("none"), 335);
  }

  if (unit && unit->talent() > 0) {
    const std::string title = talentTitleOf(*unit);
    // Without a title the brackets are left out as well, so the description stands alone.
    const std::string prefix = title.empty() ? std::string() : "「" + title + "」 ";
    const auto* talent = AllConfig::cardskill().find(unit->talent());
    showRich(*_talent, prefix + (talent ? talent->skill_description() : std::string()), 435);
  } else {
    showRich(*_talent, _tr("none"), 435);
  }

  if (unit && unit->combined_skill() > 0) {
    const auto* combined = AllConfig::cardskill().find(unit->combined_skill());
    showRich(*_combineSkill,
             "「" + (combined ? combined->skill_name() : std::string()) +
                 "」:" + formatComboSkillName(unit->combined_skill()).description,
             385);
    // The info button was hidden above and comes back only for a unit that has a combined skill to
    // explain.
    _combineInfo->setVisible(true);
  } else {
    showRich(*_combineSkill, _tr("none"), 385);
  }

  if (Node* flag = _res(flagOf(_card->getCountry())).showIn(*_flag)) flag->setScale(kHalfScale);

  for (Button* star : _stars) {
    star->setVisible(false);
    star->setEnabled(false);
  }
  const int maxGrade = std::min(_card->getMaxGrade(), kMaxStars);
  // Shifts the row by one step for each star that is not shown. With a highest grade of 3 it moves
  // 18 * (5 - 3) = 36 to the right of its original place.
  _menuStars->setPosition(
      {_starsX + kStarStep * static_cast<float>(kMaxStars - maxGrade), _menuStars->position().y});
  for (int star = 0; star < maxGrade; ++star) {
    _stars[star]->setVisible(true);
    // Shown stars are the grades the card can reach, enabled ones those it has: grade 2 of 4 shows
    // four stars with two enabled.
    _stars[star]->setEnabled(star < grade);
  }
  showEquipment();
}

// Rebuilds the three slots from what the card wears, with icon and level. It uses _card unchecked,
// so it must be called for a shown card, as showInfo does.
void CardFormationDetailView::showEquipment() {
  const int exclusive = AllConfig::unit().find(_card->getConfigId())
                            ? AllConfig::unit().at(_card->getConfigId()).active_equipment()
                            : 0;
  bool marked = false;
  for (size_t kind = 0; kind < kEquipmentTypes.size(); ++kind) {
    Node& slot = *_slots[kind];
    const EquipmentPtr& piece = _card->getEquipment(kEquipmentTypes[kind]);
    // Also removes the blinking mark of the previous card, whose action would otherwise repeat
    // without end.
    slot.removeAllChildren();
    slot.setVisible(piece != nullptr);
    if (!piece) continue;
    slot.add<DropItemView>(piece->getConfigId());
    auto& badge = *slot.add<Sprite>("#playstates-image-lv.png");
    badge.setPosition({-22, -34});
    slot.add<BitmapLabel>(std::to_string(piece->getLevel()),
                          "client/widget/words/card_name/number_skillup.fnt")
        ->setPosition({12, -34});
    // Only the first piece whose root matches gets the mark; an exclusive root of 0 means that
    // there is nothing to mark.
    if (!marked && exclusive > 0 && equipmentRoot(*piece) == exclusive) {
      marked = true;
      auto& mark = *slot.add<Sprite>("#exclusive_font.png");
      mark.setPosition({0, 30});
      mark.run(repeatForever(sequence(fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds))));
    }
  }
}

bool CardFormationDetailView::checkIsbattleCard(int unitRoot) const {
  return combine_skill::isOnLineUp(unitRoot, PlayStates::getBattleCards());
}

// Prefers the name of the unit's own equipment from the player's book. If the unit has none, the
// book is absent or the root is not listed, it falls through to the unit's own text.
std::string CardFormationDetailView::talentTitleOf(const cfg::UnitConfig& unit) {
  if (unit.active_equipment() > 0) {
    const Illustrated* book = player().getIllustratedInstance();
    const auto* exclusive = book ? book->getEquipmentByEquipRoot(unit.active_equipment()) : nullptr;
    if (exclusive) return exclusive->rootName;
  }
  // Most generals have no equipment of their own; their talent is named as on the back of their card.
  return unit.equip_name();
}

// The words depend on who is on the line-up now, so the same skill can read differently after a
// change of cards.
combine_skill::Text CardFormationDetailView::formatComboSkillName(int skillId) const {
  return combine_skill::describe(skillId, PlayStates::getBattleCards());
}

void CardFormationDetailView::closeHandler() {
  // Leaving is the controller's work; the view does not remove itself here.
  if (auto* delegate = _delegate.get()) delegate->enterPrePlaystatesView();
}

void CardFormationDetailView::cardLevelUpHandler() {
  // The popup gets a weak reference to this view as its listener, so an open popup does not keep
  // the view alive.
  if (_card) ModalPopup::open<CardLevelUpView>(_card, base::Weak<CardDetailListener>(this), kPopupPriority);
}

void CardFormationDetailView::addStarHandler() {
  // The gate is asked before the card, so a closed feature explains itself even at an empty place.
  if (!gate(kGateSurmount) || !_card) return;
  ModalPopup::open<CardSurmountView>(_card, base::Weak<CardDetailListener>(this), kPopupPriority);
}

void CardFormationDetailView::addSkillExpHandler() {
  if (!gate(kGateSkillUp) || !_card) return;
  ModalPopup::open<CardSkillUpView>(_card, base::Weak<CardDetailListener>(this), kImprovementPriority);
}

// Opens the worn piece for reinforcing, or the list of pieces to put on when the slot is empty.
void CardFormationDetailView::equipmentHandler(EquipmentType slot) {
  // Slot types count from 1 and the arrays from 0, so type 1 reads index 0.
  const size_t kind = static_cast<size_t>(slot) - 1;
  // A visible add icon lets the player in without asking the gate, since a piece for the empty
  // slot is already at hand.
  if (!_addIcons[kind]->isVisible() && !gate(kGateEquipment)) return;
  if (!_card) return;
  if (const EquipmentPtr& piece = _card->getEquipment(slot)) {
    ModalPopup::open<EquipmentReinforceView>(piece);
  } else {
    ModalPopup::open<EquipmentChangeListView>(_card, slot);
  }
}

// Plans the raise of all worn equipment against the player's coins. An empty plan gives a message,
// a plan that needs no question runs at once, and any other waits for the player to accept the
// total price.
void CardFormationDetailView::LvUpEquipHandler() {
  if (!_card) return;
  const auto plan = equipment_level_up::planFor(*_card, player().getCoin());
  if (plan.count == 0)
    return prompts().toast(_tr("have_not_quipment_to_lvup"), Prompts::Place::Centre, kNothingToRaiseLift);
  if (!equipment_level_up::needsAsking(plan)) return strengthenWornEquipment();
  prompts().ask({.text = _tr("cost_%{price}_to_lvup_equipment", {{"price", plan.total}}),
                 .onConfirm = {this, &CardFormationDetailView::strengthenWornEquipment}});
}

void CardFormationDetailView::strengthenWornEquipment() {
  // Checked again because the confirmation arrives later, when the shown place may have become
  // empty.
  if (_card) EquipmentReinforce::Instance().reqEquipStrengthen(_card);
}

// Reached from its button and from a tap on the portrait, so the null check also covers a tap on
// an empty place.
void CardFormationDetailView::propertyTipHandler() {
  if (_card) ModalPopup::open<CardFormationPropertyView>(_card);
}

void CardFormationDetailView::combimeAlertHandler() {
  if (_card) ModalPopup::open<CardFormationCombineSkillView>(_card);
}

}  // namespace client
