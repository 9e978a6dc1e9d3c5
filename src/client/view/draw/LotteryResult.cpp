/*
 * Plays the show after a draw on the scene's popup node. play() builds the node, and its
 * constructor starts the single or the ten-draw timeline, whose end calls back into onSingleEnd or
 * onTenEnd. A single draw goes from the chest to showCard and, when it brought no card, on to
 * changeToChip; a ten-draw fills its slots up front and slides the buttons in at the end.
 * Transparent masks hold back touches during the stages. The options decide chest, cost icon,
 * stars and whether the shared draw lock is used.
 */
#include "client/view/draw/LotteryResult.h"

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/draw/Lottery.h"
#include "client/model/item/Reward.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/component/scene/Mask.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipsInfo.h"
#include "config/card.pb.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Widget.h"

namespace client {
using namespace engine;
namespace {

// Where the number stands in the guarantee strip, between its words.
constexpr float kNumberX = 132;

// A listener with a lower value hears a touch earlier, so the order of these numbers matters: the
// transition mask comes before everything, the area beside the card before the card's mask, the
// ten-draw buttons before their layer, and that layer before the mask around it.
constexpr int kTransitionPriority = -1500;
constexpr int kTransitionZ = 10;
constexpr int kBesideCardPriority = -1132;
constexpr int kGetCardPriority = -1130;
constexpr int kTenButtonPriority = -1129;
constexpr int kTenLayerPriority = -1128;
constexpr int kTenMaskPriority = -1126;
constexpr int kSingleMaskPriority = -500;
constexpr int kBurst = 5020149;
constexpr float kBurstScale = 2.2f;
constexpr int kFullStar = 3022006;
constexpr int kFirstEmptyStar = 3022001;
constexpr int kGlowOfTopGrade4 = 5020170, kGlowOfTopGrade5 = 5020171;
constexpr float kStarGap = 25, kStarScale = 0.8f, kStarsBelow = 62;
constexpr int kStarsTag = 7301;
constexpr double kTransitionSeconds = 6;
constexpr double kChipDelay = 1, kShrinkSeconds = 0.5;
constexpr float kShrunk = 0.2f;
constexpr double kButtonsSlide = 0.3, kLockAfterButtons = 2;
constexpr float kGuaranteeBelow = 270, kChipGuaranteeBelow = 170, kChipTextBelow = 80;
constexpr size_t kSlots = 10;
constexpr float kChipTipAbove = 45;

// Nothing of it can be seen; it is there to take touches at the given priority.
NodePtr transparentMask(int priority) { return make<Mask>(MaskOptions{.opacity = 0, .priority = priority}); }

}  // namespace

LotteryResult& LotteryResult::play(Node& host, const LotteryResults& results, Options options) {
  // The constructor already builds and starts the show, before the node has a parent. Afterwards
  // the popup node holds it, so the returned reference is good until the show is taken down.
  auto result = make<LotteryResult>(host, results, std::move(options));
  runningScene().getPopupNode().addChild(result, 1);
  return *result;
}

LotteryResult::LotteryResult(Node& host, const LotteryResults& results, Options options)
    : _results(results), _options(std::move(options)), _host(&host) {
  setName("LotteryResult");
  setCascadeOpacity(true);
  if (_options.isTen) {
    playTen();
  } else {
    playSingle();
  }
}

void LotteryResult::playSingle() {
  // Without a card the draw came as chips, so touches are held back from the start until the chips
  // are on screen.
  if (_results.cards.empty()) addMaskLayer();
  _singleMask = addChild(transparentMask(kSingleMaskPriority));
  Timelines* timelines = nullptr;
  Sprite *silverClosed = nullptr, *silverOpen = nullptr, *goldClosed = nullptr, *goldOpen = nullptr;
  Sprite* flare = nullptr;
  LayoutBinding binding(*this, "LotterySingleDraw");
  binding.outlet("mAnimationManager", timelines)
      .outlet("baoXiangSilverCloseStateIcon", silverClosed)
      .outlet("baoXiangSilverOpenStateIcon", silverOpen)
      .outlet("baoXiangGoldCloseStateIcon", goldClosed)
      .outlet("baoXiangGoldOpenStateIcon", goldOpen)
      .outlet("signle_flare", flare)
      .on("singleDrawEndCallBack", this, &LotteryResult::onSingleEnd);
  auto layer = Layouts::Instance().load("LotterySingleDraw.ccbi", binding.requireEveryOutlet());
  // The layout holds both chests, and the one not drawn from is hidden in its closed and its open
  // state. The flare goes with gold alone.
  if (_options.isGold) {
    silverClosed->setVisible(false);
    silverOpen->setVisible(false);
    putBurst(*goldOpen);
  } else {
    flare->setVisible(false);
    goldClosed->setVisible(false);
    goldOpen->setVisible(false);
    putBurst(*silverOpen);
  }
  _singleLayer = addChild(layer);
  timelines->play("SingleDraw");
}

void LotteryResult::putBurst(Node& openChest) const {
  // Clearing first means an open chest has one burst at most; if the resource is missing it has
  // none.
  openChest.removeAllChildren();
  if (const Res burst = _res(kBurst)) {
    burst.node->setScale(kBurstScale);
    burst.showIn(openChest, openChest.size().center());
  }
}

// Called by the timeline when the chest animation ends. The lock is released before anything is
// checked, so that a result with nothing to show frees it too.
void LotteryResult::onSingleEnd() {
  releaseLock();
  const int shown = _results.shownCardId();
  if (_results.empty() || shown <= 0 || !AllConfig::unit().find(shown)) {
    // This show is itself a child of the popup node and goes with the rest, so nothing of it may
    // be used after this call.
    runningScene().getPopupNode().removeAllChildren();
    return;
  }
  if (auto* mask = _singleMask.get()) mask->removeFromParent();
  if (auto* layer = _singleLayer.get()) layer->removeFromParent();
  showCard(shown);
}

// Second stage of a single draw. It runs once the chest layer is gone and sets up the card, the
// touches around it and the optional guarantee strip.
void LotteryResult::showCard(int configId) {
  Timelines* timelines = nullptr;
  Node* cardNode = nullptr;
  Sprite* flare = nullptr;
  LayoutBinding binding(*this, "LotteryGetCard");
  binding.outlet("mAnimationManager", timelines).outlet("cardNode", cardNode).outlet("get_card_flare", flare);
  auto layer = Layouts::Instance().load("LotteryGetCard.ccbi", binding.requireEveryOutlet());
  if (!_options.isGold) flare->setVisible(false);
  addChild(transparentMask(kGetCardPriority));
  auto card = make<OrbitCard>(configId);
  card->show(*cardNode);
  _card = card.get();
  // A touch beside the card closes the show and ends there, before anything under it hears it.
  listenToTouches(*this, {.priority = kBesideCardPriority,
                          .swallows = true,
                          .began =
                              [this](const Touch& touch) {
                                // Refusing a touch on the visible card leaves it to the card. Once
                                // changeToChip has hidden the card, a touch anywhere is accepted
                                // and closes the show.
                                const Node* shown = _card.get();
                                return !shown || !shown->isVisible() || !isHit(*shown, touch.location);
                              },
                          .ended =
                              [](const Touch&) {
                                // The show is cleared away before the guide moves on. The closure
                                // captures nothing, so it doesn't need the node that has just
                                // gone.
                                runningScene().getPopupNode().removeAllChildren();
                                prompts().runGuideStep();
                              }});

  if (_options.guarantee) {
    _guaranteePicture = cardNode->add<Sprite>("#draw_flash_zaichou.png");
    _guaranteePicture->setPosition({0, -kGuaranteeBelow});
    auto* number = _guaranteePicture->add<Sprite>(fmt::format("#draw_flash_num_{}.png", *_options.guarantee));
    number->setPosition({kNumberX, _guaranteePicture->size().height / 2});
  }
  // For a result of chips the strip stays hidden and moves from 270 to 170 below the centre;
  // changeToChip shows it again with the chips.
  if (_results.cards.empty()) {
    if (_guaranteePicture) {
      _guaranteePicture->setVisible(false);
      _guaranteePicture->setPosition({0, -kChipGuaranteeBelow});
    }
    scheduleOnce(kChipDelay, [this] { changeToChip(); });
  }
  addChild(layer);
  timelines->play("GetCard");
}

// The card that came as chips shrinks away and its chips take its place.
void LotteryResult::changeToChip() {
  Node* card = _card.get();
  // With no chips to show the card stays as it is, and the transition mask ends by its own timer.
  if (!card || _results.chips.empty()) return;
  Node* place = card->parent();
  card->run(sequence(
      scaleTo(kShrinkSeconds, kShrunk), call([this, card, place] {
        // Hidden and not removed, since this sequence runs on the card and the touch listener
        // still asks about it.
        card->setVisible(false);
        if (_guaranteePicture) _guaranteePicture->setVisible(true);
        // A single draw has one result, so the first chip entry is the one shown.
        const auto& chip = _results.chips.front();
        place->addChild(getItemSprite(Reward{chip.iType, chip.configId, chip.count}, {.showCount = true}));
        auto* text = place->add<Label>(_tr("gained_cards_exchanged_to_chips"));
        text->setFontSize(24);
        text->setPosition({0, -kChipTextBelow});
        // The chips can be seen now, so touches may reach the show again.
        removeMaskLayer();
      })));
}

// Prepares the whole ten-draw screen before the timeline starts: chests, filled slots, tip, cost
// and buttons.
void LotteryResult::playTen() {
  _tenMask = addChild(transparentMask(kTenMaskPriority));
  Timelines* timelines = nullptr;
  std::array<Node*, kSlots> slots{};
  Sprite *goldOpen = nullptr, *silverOpen = nullptr, *goldClosed = nullptr, *silverClosed = nullptr;
  Sprite *yuanbao = nullptr, *minxin = nullptr, *flare1 = nullptr, *flare2 = nullptr;
  Label *costNum = nullptr, *chipsTip = nullptr;
  Node *again = nullptr, *confirm = nullptr, *lianhun = nullptr;
  LayoutBinding binding(*this, "LotteryMultiDraw");
  binding.outlet("mAnimationManager", timelines)
      .outlet("baoxiangOpen_g", goldOpen)
      .outlet("baoxiangOpen_s", silverOpen)
      .outlet("baoxiangClose_g", goldClosed)
      .outlet("baoxiangClose_s", silverClosed)
      .outlet("enevtNode", _enevtNode)
      .outlet("zaichou10ciBtn", again)
      .outlet("confirmBtn", confirm)
      .outlet("menu_lianhun", lianhun)
      .outlet("yuanbaoIcon", yuanbao)
      .outlet("minxinIcon", minxin)
      .outlet("costNum", costNum)
      .outlet("lblGainChipsTip", chipsTip)
      .outlet("ten_flare1", flare1)
      .outlet("ten_flare2", flare2)
      .outlets("cardNode{i}", slots)
      .on("multiDrawFinishCallBack", this, &LotteryResult::onTenEnd)
      .on("DrawTenTimeCallBack", this, &LotteryResult::onDrawTenAgain)
      .on("confirmCallBack", this, &LotteryResult::onConfirm)
      .on("lianhunCallback", this, &LotteryResult::onLianhun);
  auto layer = Layouts::Instance().load("LotteryMultiDraw.ccbi", binding.requireEveryOutlet());
  // The layer takes every touch that nothing above it took; a chip's tooltip waits for the touch to end.
  listenToTouches(*layer, {.priority = kTenLayerPriority,
                           .swallows = true,
                           .ended = [this](const Touch& touch) { onTouch(touch.location); }});

  size_t slot = 0;
  // Cards and chips share one counter, cards first: 7 cards and 3 chips take slots 0 to 6 and 7 to
  // 9. The limit keeps a longer result from running past the slot array.
  for (const auto& card : _results.cards) {
    if (slot < kSlots) fillSlot(*slots[slot++], card);
  }
  for (const auto& chip : _results.chips) {
    if (slot < kSlots) fillSlot(*slots[slot++], chip);
  }
  chipsTip->setText(_tr("gained_cards_exchanged_to_chips"));
  chipsTip->setVisible(!_results.chips.empty());
  // Puts the buttons ahead of the layer, which swallows touches and would otherwise keep them from
  // being pressed.
  setTouchPriorityWithin(*_enevtNode, kTenButtonPriority);

  if (_options.isGold) {
    silverOpen->setVisible(false);
    silverClosed->setVisible(false);
    putBurst(*goldOpen);
  } else {
    flare1->setVisible(false);
    flare2->setVisible(false);
    goldOpen->setVisible(false);
    goldClosed->setVisible(false);
    putBurst(*silverOpen);
  }
  (_options.isLoyaltyCost ? yuanbao : minxin)->removeFromParent();
  // The yuanbao icon is still in place only when the cost isn't loyalty, so its frame is changed
  // in that case alone. An empty costFrame keeps the layout's picture.
  if (!_options.isLoyaltyCost && !_options.costFrame.empty())
    yuanbao->setFrame(SpriteFrame("#" + _options.costFrame));
  costNum->setText(std::to_string(_options.tenCost));
  _tenLayer = layer.get();
  // The layer hangs in the mask, so both leave together when the show is removed.
  _tenMask->addChild(layer);
  timelines->play("MultiDraw");
}

void LotteryResult::fillSlot(Node& slot, const LotteryResults::DrawnCard& card) const {
  auto head = make<CardHeadView>();
  head->setCardByConfigId(card.configId);
  head->setLvVisible(false);
  head->enableClick(true);
  // The same priority as the buttons, so that a tap on a head is heard before the layer swallows
  // it.
  head->setHeadClickPriority(kTenButtonPriority);
  slot.addChild(head);
  if (_options.showsGrades) showGrades(slot, card.configId);
}

void LotteryResult::fillSlot(Node& slot, const LotteryResults::Chip& chip) {
  auto* icon =
      slot.addChild(getItemSprite(Reward{chip.iType, chip.configId, chip.count}, {.showCount = true}));
  // Remembered for onTouch, which needs the id of the icon that was hit.
  _cardParts.push_back({icon, chip.configId});
}

void LotteryResult::onTouch(Vec2 point) {
  std::vector<Node*> icons;
  for (const auto& part : _cardParts) icons.push_back(part.icon.get());
  Node* touched = UIHelper::getTouchedNode(icons, point);
  if (!touched) return;
  // icons was filled in the order of _cardParts, so the position found in one is the index in the
  // other.
  const auto part = std::ranges::find(icons, touched) - icons.begin();
  TipsInfo::showTip(touched, _cardParts[size_t(part)].configId, {.offset = Vec2{0, kChipTipAbove}});
}

// Full stars up to the card's grade, empty ones of its grade up to its top grade, and a glow for the best.
void LotteryResult::showGrades(Node& slot, int configId) const {
  // The tag finds the stars of an earlier call, so that a slot shown again doesn't collect a
  // second row.
  if (Node* old = slot.childByTag(kStarsTag)) old->removeFromParent();
  const auto& unit = AllConfig::unit().at(configId);
  // Ranks count from 0 and grades from 1: rank 2 with a greatest rank of 4 means grade 3 of 5.
  const int top = unit.card_max_rank() + 1, grade = unit.card_rank() + 1;
  auto* stars = slot.add<Node>();
  stars->setTag(kStarsTag);
  // Centres the row on the slot: five stars span 100, so the first stands at -50 and the last at
  // 50.
  stars->setPosition({-(top - 1) * kStarGap / 2, -kStarsBelow});
  for (int star = 1; star <= top; ++star) {
    // The empty picture depends on the card's grade and not on the star's position: at grade 3 of
    // 5, stars 4 and 5 both use 3022003.
    const Res picture = _res(star <= grade ? kFullStar : kFirstEmptyStar + grade - 1);
    if (!picture) continue;
    picture.node->setScale(kStarScale);
    picture.showIn(*stars, {(star - 1) * kStarGap, 0});
  }
  // Chosen by the top grade the card can reach, not by its present one; top grades other than 4
  // and 5 have no glow.
  const int glow = top == 4 ? kGlowOfTopGrade4 : top == 5 ? kGlowOfTopGrade5 : 0;
  if (glow != 0) {
    if (const Res animation = _res(glow))
      animation.loopIn(*stars, {(top - 1) * kStarGap / 2, kStarsBelow}, -1);
  }
}

// The buttons slide to the middle of the screen at their own height. The draw lock is held for
// another 2 seconds, so where it is used they answer 2.3 seconds after this call at the earliest.
void LotteryResult::onTenEnd() {
  const float centre = screenSize().width / 2;
  _enevtNode->run(sequence(moveTo(kButtonsSlide, {centre, _enevtNode->position().y}),
                           delay(kLockAfterButtons), call([this] { releaseLock(); })));
}

void LotteryResult::onDrawTenAgain() {
  if (isLocked()) return;
  // Copied out first, because onConfirm removes this node and its options may go with it.
  auto again = _options.drawTenAgain;
  onConfirm();
  if (again) again();
}

void LotteryResult::onConfirm() {
  if (isLocked()) return;
  removeFromParent();
}

// Also reached from the hall's full card bag question, where no ten-draw result lies.
void LotteryResult::onLianhun() {
  // Tested here as well as in onConfirm, which would return quietly while the jump to the other
  // screen still took place.
  if (isLocked()) return;
  onConfirm();
  Lottery::goToCardSoul();
}

// With usesDrawLock off, as in the limited-time draw, the buttons aren't held back, whatever state
// the shared lock is in.
bool LotteryResult::isLocked() const { return _options.usesDrawLock && lottery().isLocked(); }

void LotteryResult::releaseLock() const {
  // A show that doesn't use the lock mustn't release it, as another draw may be holding it.
  if (_options.usesDrawLock) lottery().releaseLock();
}

// Keeps a chip result from being closed before its chips appear.
void LotteryResult::addMaskLayer() {
  removeMaskLayer();
  auto mask = transparentMask(kTransitionPriority);
  // The mask ends by itself after 6 seconds, so touches come back even if changeToChip never gets
  // to remove it.
  mask->run(sequence(delay(kTransitionSeconds), removeSelf()));
  // On the screen that drew, so that it goes with that screen; the show may close before it does.
  Node* host = _host.get();
  // If the host is already gone, the mask goes on this show instead.
  _transitionMask = (host ? *host : static_cast<Node&>(*this)).addChild(mask, kTransitionZ);
}

void LotteryResult::removeMaskLayer() {
  // Does nothing when no mask was put up or its timer has already removed it.
  if (auto* mask = _transitionMask.get()) mask->removeFromParent();
}

}  // namespace client
