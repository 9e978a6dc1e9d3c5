/*
 * Shows what a card becomes when it is surmounted, collects the materials for it, sends the
 * request and plays the reveal. buildPanel compares the card with a changed clone and lets
 * showMaterials fill the recipe slots, the cost and the ids to consume. startSurmount checks these
 * and sets _busy; a good reply then runs absorb, reveal, burst and pop in turn, each starting the
 * next. _current and _next keep the figures from before the request through the whole reveal, and
 * tapping the dimmed layer afterwards builds the panel anew.
 */
#include "client/view/enhance/CardSurmountView.h"

#include <cmath>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/enhance/Surmount.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/BattleAbility.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/CardHeadLargeView.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/card/MiddleCardHeadView.h"
#include "client/view/component/tips/ItemSourceView.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/enhance.pb.h"

namespace client {
using namespace engine;
namespace {

// Recipe entries of these two types are shown as the cost and checked against the player's coins;
// the others become materials.
constexpr int kCoinEntry = 4;
constexpr int kMoneyEntry = 5;
constexpr int kCardTarget = 8;
constexpr float kFaceWidth = 135;
// The new face appears at this scale and shrinks in 0.3 seconds to the one that makes it 135 wide:
// a view 270 wide ends at 0.5.
constexpr float kNewFaceScale = 1.2f;
constexpr double kFaceSeconds = 0.3;
constexpr float kLargeCardHeight = 480;
// Far below the popup's own priorities, so the mask gets touches before its buttons, icons and
// dimmed layer.
constexpr int kProtectionPriority = -1000;
constexpr double kProtectionSeconds = 6;
constexpr float kEntranceScale = 0.2f;
constexpr Vec2 kEntranceShift{-50, 40};
constexpr double kEntranceSeconds = 1;
constexpr double kEntrancePeriod = 0.3;
constexpr int kDimOpacity = 220;
constexpr double kDimSeconds = 0.6;
constexpr float kBurstAbove = 250;
constexpr double kBurstShare = 0.9;
constexpr float kPopScale = 3;
constexpr double kPopSeconds = 0.5;
constexpr Color kEnough{32, 143, 0};
constexpr Color kShort{201, 1, 1};

enum GuideComponent { kGuideSurmount = 106011, kGuideClose = 106015 };

// Zero stands for an unknown unit, a unit without a talent and a talent missing from the skill
// table alike. fillOverlay hides the passive row on it.
int passiveLevelOf(int configId) {
  const auto* unit = AllConfig::unit().find(configId);
  if (!unit || unit->talent() <= 0) return 0;
  const auto* skill = AllConfig::cardskill().find(unit->talent());
  return skill ? skill->skill_level() : 0;
}

std::string whole(int64_t value) { return std::to_string(value); }

void setPair(const std::array<Label*, 2>& labels, const std::string& now, const std::string& then) {
  labels[0]->setText(now);
  labels[1]->setText(then);
}

}  // namespace

// The layout, touches and reply listener are set up before the card is tested. Without a card the
// popup therefore still closes and its button still answers with a toast, but no panel is built.
CardSurmountView::CardSurmountView(CardPtr card, base::Weak<CardDetailListener> delegate, int priority)
    : ModalPopup("CardSurmountView", priority),
      _card(std::move(card)),
      _delegate(std::move(delegate)),
      _priority(priority) {
  LayoutBinding binding(*this);
  binding.outlet("sprite9_bg", _board)
      .outlet("node_oldCard", _oldCard)
      .outlet("node_newCard", _newCard)
      .outlet("label_oldName", _oldName)
      .outlet("label_newName", _newName)
      .outlets("info1_lv{i}", _levels)
      .outlets("info1_hp{i}", _hps)
      .outlets("info1_atk{i}", _attacks)
      .outlets("sprite_cailiao{i}", _slots)
      .outlets("sprite_wenhao{i}", _questionMarks)
      .outlets("label_cailiao{i}", _slotLabels)
      .outlet("label_preCost", _costCaption)
      .outlet("label_cost", _cost)
      .outlet("bn_close", _closeButton)
      .outlet("bn_surmount", _surmountButton)
      .outlet("layer_mask2", _dim)
      .outlet("node_info2", _overlay)
      .outlet("node_largeCard", _largeHolder)
      .outlets("info2_lv{i}", _overlayLevels)
      .outlets("info2_hp{i}", _overlayHps)
      .outlets("info2_atk{i}", _overlayAttacks)
      .outlets("info2_wu{i}", _overlayStrengths)
      .outlets("info2_zhi{i}", _overlayIntelligences)
      .outlets("info2_tong{i}", _overlayDominances)
      .outlets("info2_beidong{i}", _overlayPassives)
      .outlet("sprite_beidongji", _passiveIcon)
      .on("closeCallback", this, &CardSurmountView::closeCallback)
      .on("startSurmount", this, &CardSurmountView::startSurmount);
  loadLayout(binding);
  // The background takes what the buttons and icons leave; the reveal's dim layer goes before them.
  letTouchesPass();
  listenToTouches(*this, {.priority = priority + 1, .swallows = true, .began = [this](const Touch& touch) {
                            return onTouchBegan(touch);
                          }});
  listenToTouches(*_dim, {.priority = priority - 1, .swallows = true, .began = [this](const Touch&) {
                            return onDimTouched();
                          }});
  listen(surmount().surmounted(), &CardSurmountView::onSurmounted);
  if (!_card) return;
  _registNewBirdComponent(kGuideSurmount, _surmountButton);
  _registNewBirdComponent(kGuideClose, _closeButton);
  _costCaption->setText(_tr("cost"));
  buildPanel();
}

void CardSurmountView::onEnter() {
  ModalPopup::onEnter();
  if (_card) _executeNewBird();
}

// The mask and its timer are dropped on the way out, so an interrupted reveal does not leave
// touches blocked behind it.
void CardSurmountView::onExit() {
  dropMask();
  ModalPopup::onExit();
}

// The dimmed layer is shown by reveal and hidden by buildPanel or a tap, so its visibility serves
// as the state.
bool CardSurmountView::isRevealShown() const { return _dim->isVisible(); }

// The panel

CardSurmountView::Values CardSurmountView::valuesOf(const Card& card) {
  const int level = card.getLevel();
  // The figures that every other screen shows of the card, rounded as they are.
  const auto figure = [&card, level](int type) { return card.getPropertyByTypeAndLevel(type, level).value; };
  // The passive level follows from the config id and not from the level, so a clone given the
  // target's id reports the target's passive.
  return {.level = level,
          .maxLevel = card.getMaxLevel(),
          .strength = figure(k_property_str_fix),
          .intelligence = figure(k_property_int_fix),
          .dominance = figure(k_property_dom_fix),
          .hp = figure(k_property_hp_fix),
          .attack = figure(k_property_atk_fix),
          .passiveLevel = passiveLevelOf(card.getConfigId())};
}

// Runs at construction and again when a finished reveal is tapped away, so it first clears both
// faces and hides the reveal. It overwrites _current and _next and must not run between the
// request and the end of the reveal, which shows them.
void CardSurmountView::buildPanel() {
  _dim->setVisible(false);
  _overlay->setVisible(false);
  _oldCard->removeAllChildren();
  _newCard->removeAllChildren();
  auto& before = *_oldCard->add<MiddleCardHeadView>();
  before.setCard(*_card);
  before.setNameVisible(false);
  before.setScale(kFaceWidth / before.size().width);
  _oldName->setText(_card->getName());

  // Both sides start out equal. Without a usable recipe the right column repeats the left one,
  // with no face and no name.
  _current = _next = valuesOf(*_card);
  _targetConfigId = 0;
  _newName->setText("");
  const auto* recipe = AllConfig::combinesummary().find(_card->getConfigId());
  // The recipe must lead to a card, and that card must exist in the unit table, before a preview
  // is made. The target id kept here is also what failingFormations uses for the new leadership
  // cost.
  if (recipe && recipe->target_type() == kCardTarget && AllConfig::unit().find(recipe->target_item())) {
    _targetConfigId = recipe->target_item();
    // A copy of its own, with a skill of its own, that wears what the card wears.
    const CardPtr after = _card->clone();
    after->initAttrById(_targetConfigId);
    // The clone takes the target's attributes and then the card's present level, so both columns
    // are compared at the same level and differ by the target alone.
    after->setLevel(_card->getLevel());
    _next = valuesOf(*after);
    auto& face = *_newCard->add<MiddleCardHeadView>();
    face.setCard(*after);
    face.setNameVisible(false);
    face.setScale(kNewFaceScale);
    face.run(scaleTo(kFaceSeconds, kFaceWidth / face.size().width));
    _newName->setText(after->getName());
  }
  setPair(_levels, fmt::format("{}/{}", _current.level, _current.maxLevel),
          fmt::format("{}/{}", _next.level, _next.maxLevel));
  setPair(_hps, whole(_current.hp), whole(_next.hp));
  setPair(_attacks, whole(_current.attack), whole(_next.attack));
  showMaterials();
}

// Returns the slots to their question marks. It serves the panel before it is filled and endAbsorb
// once the materials have visibly gone into the card.
void CardSurmountView::clearSlots() {
  for (size_t slot = 0; slot < kSlots; ++slot) {
    _questionMarks[slot]->setVisible(true);
    _slots[slot]->removeAllChildren();
    _slotLabels[slot]->setText("");
  }
  _cost->setText("");
}

// Reads the recipe into _materials and _coinCost and decides whether the stock covers it.
// _materialsEnough starts false, so an early return, for want of a recipe or at the top grade,
// leaves startSurmount refusing.
void CardSurmountView::showMaterials() {
  _materialsEnough = false;
  _coinCost = 0;
  // The spare cards are chosen again with every panel: the last ones may have gone into the card.
  _consumedIds.clear();
  _materials.clear();
  const auto* recipe = AllConfig::combinesummary().find(_card->getConfigId());
  if (!recipe) return;
  clearSlots();
  // At the top grade the slots stay on their question marks and the cost stays blank.
  if (_card->getGrade() == _card->getMaxGrade()) return;
  for (const auto& entry : recipe->consume()) {
    const Reward part = Reward::from(entry);
    if (part.type == kCoinEntry || part.type == kMoneyEntry) {
      _coinCost = part.count;
    } else {
      _materials.push_back({part.type, part.configId, static_cast<int>(part.count)});
    }
  }
  _cost->setText(std::to_string(_coinCost));
  // A single short material makes the whole recipe fail. With no materials it stays true, so a
  // recipe of coins alone depends on the coin check.
  bool isEnough = true;
  for (size_t index = 0; index < _materials.size(); ++index) {
    const Material& material = _materials[index];
    const auto held = Enhance::getIconNumByType(material.type, material.configId, _card->getId());
    isEnough = isEnough && held.count >= material.needed;
    // Cards are consumed by instance, so the id found here is what startSurmount sends. Other
    // materials add no id.
    if (material.type == kRewardCard && held.instanceId > 0) _consumedIds.push_back(held.instanceId);
    // Beyond the four slots a material still counts, but has no place to show.
    if (index >= kSlots) continue;
    // The touch handler outlives this loop and the _materials entry, so it takes a copy of the id
    // and not the reference.
    const int configId = material.configId;
    auto icon = getItemSprite(
        Reward{material.type, configId, 0},
        {.touch =
             ItemTouch{_priority, {this, [this, configId](Node&, int, Vec2) { showWhereToGet(configId); }}}});
    icon->setPosition(_slots[index]->size().center());
    _slots[index]->addChild(icon);
    _questionMarks[index]->setVisible(false);
    _slotLabels[index]->setText(fmt::format("{}/{}", held.count, material.needed));
    // Held and needed are shown as a pair, and the colour follows the same comparison as the
    // check: 3/5 is in the colour for short, 5/5 in the one for enough.
    _slotLabels[index]->setColor(held.count >= material.needed ? kEnough : kShort);
  }
  _materialsEnough = isEnough;
}

// Two below the popup's priority puts the source view ahead of the whole popup. At a popup
// priority of -128 it gets -130, the dimmed layer -129, the icons -128 and the background -127.
void CardSurmountView::showWhereToGet(int configId) { add<ItemSourceView>(configId, _priority - 2); }

// Touches

bool CardSurmountView::onTouchBegan(const Touch& touch) {
  // A touch beside the board closes the popup. It is claimed either way, so it does not reach the
  // screen beneath.
  if (!_board->containsWorldPoint(touch.location)) closeCallback();
  return true;
}

bool CardSurmountView::onDimTouched() {
  // Until pop clears _busy the reveal cannot be tapped away, since the later steps still work on
  // the large card. After that a tap rebuilds the panel for the card's new state.
  if (_busy) return false;
  _dim->setVisible(false);
  _overlay->setVisible(false);
  buildPanel();
  _executeNewBird();
  return true;
}

void CardSurmountView::closeCallback() {
  close();
  _executeNewBird();
}

// Asking

std::vector<int> CardSurmountView::failingFormations() const {
  // Finds the formations whose leadership cost would exceed the player's once the card has
  // changed. Their present sums already include this card at its old cost, so only the growth is
  // added. If the cost goes from 9 to 12 in a formation of 50, the result is 53, which fails at a
  // leadership of 52 and passes at 53.
  std::vector<int> failing;
  const auto* target = AllConfig::unit().find(_targetConfigId);
  const int growth = (target ? target->lead_cost() : _card->getLeadCost()) - _card->getLeadCost();
  const int leadership = player().getLeadShip();
  for (const proto::BattleIndex slot : _card->getBattleFormations()) {
    int cost = growth;
    for (const auto& each : BattleFormation::Instance().getBattleFormationCards(slot, CardOwnerType::Self)) {
      cost += each->getLeadCost();
    }
    if (leadership < cost) failing.push_back(slot);
  }
  return failing;
}

// Each check answers with its own message and sends nothing. They go from the card through grade,
// materials and coins to the formations, whose names are gathered into one alert.
void CardSurmountView::startSurmount() {
  if (_busy) return;
  Guide::Instance().removeGuideLayer();
  if (!_card) return prompts().toast(_tr("please select card"));
  if (_card->getGrade() == _card->getMaxGrade()) return prompts().toast(_tr("card_has_max_grade"));
  if (!_materialsEnough) return prompts().toast(_tr("not enough material"));
  if (player().getCoin() < _coinCost) return prompts().toast(_tr("not enough coin"));
  if (const auto failing = failingFormations(); !failing.empty()) {
    std::string names;
    for (const int slot : failing)
      names += " " + _tr(proto::BattleIndex_Name(proto::BattleIndex(slot))) + " ";
    return prompts().alert(_tr("leadship_exceed%{battleidx}_after_surmounted2", {{"battleidx", names}}));
  }
  // Stays set from here until pop, or until a reply that is not Ok, and keeps the button from
  // sending twice.
  _busy = true;
  // The battle ability has to be taken before the request, as endPop hands it to the toast that
  // follows the change.
  _abilityBefore = getBattleAbilityForCards(package().getBattleCards());
  surmount().reqSurmount(*_card, _consumedIds);
}

// A refusal clears _busy so that the button works again. Success leaves it set for the animations.
void CardSurmountView::onSurmounted(const proto::CardTurnbackResult& reply) {
  if (reply.state() != proto::CardResult::Ok) {
    _busy = false;
    return;
  }
  // The card may have changed by now, so the earlier grade comes from the request. pop compares
  // the two to see whether a star was gained.
  _gradeBefore = surmount().getGradeBefore();
  startAnimation();
  if (auto* delegate = _delegate.get()) delegate->updateView();
}

// The reveal

void CardSurmountView::startAnimation() {
  // Plays the absorb animation over each material that has a slot and waits for the longest. Slot
  // centres are converted through world coordinates into the popup's own, since the animations are
  // added to the popup and not to the slots.
  _absorbs.clear();
  double length = 0;
  for (size_t slot = 0; slot < std::min(_materials.size(), kSlots); ++slot) {
    const Res absorb = _res(kAbsorbAnimation);
    // A missing resource is skipped. If that leaves nothing to show, the reveal starts without
    // waiting.
    if (!absorb) continue;
    const Vec2 place = toLocal(_slots[slot]->toWorld(_slots[slot]->size().center()));
    if (Node* node = absorb.showIn(*this, place, 1)) _absorbs.push_back(node);
    length = std::max(length, absorb.duration);
  }
  // The reveal is guarded as it is after an absorb, so that a tap beside the panel does not close it halfway.
  raiseMask();
  // Nothing to absorb, for a recipe of coins alone: the reveal follows at once.
  if (_absorbs.empty()) return reveal();
  scheduleOnce(length, [this](double) { endAbsorb(); });
}

void CardSurmountView::endAbsorb() {
  // The list is emptied as it is taken, so it does not keep pointers to nodes that are being
  // removed.
  for (Node* node : std::exchange(_absorbs, {})) node->removeFromParent();
  clearSlots();
  reveal();
}

// Shows the large card and the figures over the dimmed panel. The figures still come from the
// panel built before the request, which is what makes the left column the old state.
void CardSurmountView::reveal() {
  _dim->setVisible(true);
  _overlay->setVisible(true);
  _largeHolder->removeAllChildren();
  _largeCard = _largeHolder->add<CardHeadLargeView>(_card);
  _largeCard->setScale(kLargeCardHeight / _largeCard->size().height);
  fillOverlay();
  // The overlay's resting place is read before it is displaced. It starts shifted by -50 and 40 at
  // a fifth of its size, and the move by 50 and -40 brings it back while it grows to full size.
  // The burst follows the move.
  const Vec2 home = _overlay->position();
  _overlay->setScale(kEntranceScale);
  _overlay->setPosition(home + kEntranceShift);
  _overlay->run(spawn(ease(scaleTo(kEntranceSeconds, 1), curve::elasticInOut(kEntrancePeriod)),
                      sequence(ease(moveBy(kEntranceSeconds, -kEntranceShift), curve::elasticInOut()),
                               call([this] { burst(); }))));
  _dim->setOpacity(0);
  _dim->run(fadeTo(kDimSeconds, kDimOpacity));
}

void CardSurmountView::burst() {
  const Res flash = _res(kBurstAnimation);
  Node* node = flash ? flash.showIn(*_largeCard, {0, kBurstAbove}, 1) : nullptr;
  // Without the burst the pop follows at once, so that the popup never stays busy.
  if (!node) return pop();
  // The pop begins at nine tenths of the flash, after 1.8 seconds for one of 2. The node is held
  // weakly because it may have been removed by then.
  scheduleOnce(flash.duration * kBurstShare, [this, node = base::Weak<Node>(node)](double) {
    if (Node* shown = node.get()) shown->removeFromParent();
    pop();
  });
}

// Picks what to enlarge: the newly gained star when the grade has risen, otherwise the sub-rank
// label. For the label the large card is set to the new config id first, so that the label is the
// new one when it grows.
void CardSurmountView::pop() {
  Node* popped = nullptr;
  if (_gradeBefore < _card->getGrade()) popped = _largeCard->getStarObj(_card->getGrade());
  if (!popped) {
    _largeCard->setCard(_card->getConfigId());
    popped = &_largeCard->getSubRankLabel();
  }
  // From here a tap on the dimmed layer counts again, though the mask still takes touches until
  // endPop or its timer drops it.
  _busy = false;
  popped->setVisible(true);
  popped->run(sequence(scaleTo(kPopSeconds, kPopScale), scaleTo(kPopSeconds, 1), call([this] { endPop(); })));
}

// Brings the large card fully up to date, which in the star case has not happened yet, then frees
// the screen and shows the change in battle ability.
void CardSurmountView::endPop() {
  _largeCard->setCard(_card->getConfigId());
  fillOverlay();
  dropMask();
  player().toastBattleAbility(_abilityBefore);
}

// Writes the old and new figures side by side from _current and _next without asking the card
// again, so the second call from endPop shows the same pairs as the first.
void CardSurmountView::fillOverlay() {
  setPair(_overlayLevels, fmt::format("{}/{}", _current.level, _current.maxLevel),
          fmt::format("{}/{}", _next.level, _next.maxLevel));
  setPair(_overlayHps, whole(_current.hp), whole(_next.hp));
  setPair(_overlayAttacks, whole(_current.attack), whole(_next.attack));
  setPair(_overlayStrengths, whole(_current.strength), whole(_next.strength));
  setPair(_overlayIntelligences, whole(_current.intelligence), whole(_next.intelligence));
  setPair(_overlayDominances, whole(_current.dominance), whole(_next.dominance));
  // The passive row depends on the old card alone; both labels and the icon share one visibility.
  const bool hasPassive = _current.passiveLevel > 0;
  setPair(_overlayPassives, std::to_string(_current.passiveLevel), std::to_string(_next.passiveLevel));
  for (Label* label : _overlayPassives) label->setVisible(hasPassive);
  _passiveIcon->setVisible(hasPassive);
}

// The previous mask and timer go first, so an old timer cannot take down the new mask. The time
// limit ends the blocking even if the reveal does not reach endPop.
void CardSurmountView::raiseMask() {
  dropMask();
  _protection = Mask::show({.opacity = 0, .priority = kProtectionPriority});
  _protectionTimer = scheduleOnce(kProtectionSeconds, [this](double) { dropMask(); });
}

void CardSurmountView::dropMask() {
  _protectionTimer.cancel();
  _protection.remove();
}

}  // namespace client
