/*
 * Shows the cards of the chosen tab as a grid of cells and turns presses on them into requests to
 * feed the item. A touch that begins on a cell starts a timer that raises _addSpeed, the number of
 * units to give; a release on the same cell sends that many through bagPropsData(), whose cardFed
 * signal then updates the stock and the cell. _cells and _startCard point at nodes inside the
 * scroll view's container, so a rebuild of the grid has to end the press first.
 */
#include "client/view/enhance/PopupUseExpPropView.h"

#include <algorithm>
#include <cmath>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/model/Prompts.h"
#include "client/model/bag/BagPropsData.h"
#include "client/model/enhance/LevelUpPace.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/enhance/CardExpInfoView.h"
#include "config/item.pb.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kColumns = 4;
// The stars and the bar hang below the head, and the count and the level-up above it.
constexpr float kRowGap = 44;
constexpr float kTopGap = 40;
constexpr int kExperienceOfOneUnit = 2;
constexpr int kGuideFirstCard = 111101;

// Max grade, grade and level downwards, then config id upwards.
void sortForFeeding(CardList& cards) {
  // Negated keys put the larger value first, so grade 5 as -5 comes before grade 3 as -3. Cards
  // equal in all four keys keep the order they came in.
  std::ranges::stable_sort(cards, [](const CardPtr& a, const CardPtr& b) {
    return std::tuple(-a->getMaxGrade(), -a->getGrade(), -a->getLevel(), a->getConfigId()) <
           std::tuple(-b->getMaxGrade(), -b->getGrade(), -b->getLevel(), b->getConfigId());
  });
}

}  // namespace

PopupUseExpPropView::PopupUseExpPropView(PropsPtr item)
    : ModalPopup("PopupUseExpPropView", kFramePriority), _item(std::move(item)) {
  if (!_item) throw std::invalid_argument("the experience popup needs an item");
  const auto* row = AllConfig::item().find(_item->getConfigId());
  _eachExp = row && row->bonus_size() > kExperienceOfOneUnit ? row->bonus(kExperienceOfOneUnit) : 0;
  _maxCount = _item->getCount();
  LayoutBinding binding(*this);
  binding.outlet("board", _board)
      .outlet("cardArea", _cardArea)
      .outlet("tabLineUp", _lineUpTab)
      .outlet("tabIdle", _idleTab)
      .on("onCloseHandler", this, &PopupUseExpPropView::onCloseHandler)
      .on("lineUpTabHandler", [this] { tabControlOnClick(kLineUp); })
      .on("idleTabHandler", [this] { tabControlOnClick(kIdle); });
  loadLayout(binding);
  letTouchesPass();
  listenToTouches(*this, {.priority = kPriority,
                          .swallows = true,
                          .began = [this](const Touch& touch) { return onTouchBegan(touch); },
                          .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                          .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                          .cancelled = [this](const Touch&) { _repeater.cancel(); }});
  auto scroll = make<ScrollView>(_cardArea->size());
  scroll->setBounce(true);
  scroll->setTouchPriority(kFramePriority);
  _scroll = _cardArea->addChild(scroll);
  listen(bagPropsData().cardFed(), &PopupUseExpPropView::onCardFed);
  showCards(package().getBattleCards());
}

void PopupUseExpPropView::onEnter() {
  ModalPopup::onEnter();
  _executeNewBird();
}

void PopupUseExpPropView::onExit() {
  // A press held while the popup closes grows no further.
  _repeater.cancel();
  ModalPopup::onExit();
}

void PopupUseExpPropView::tabControlOnClick(int tab) {
  const bool toLineUp = tab == kLineUp;
  if (toLineUp == _isLineUpShown) return;
  _isLineUpShown = toLineUp;
  if (!toLineUp) _executeNewBird();
  showCards(toLineUp ? package().getBattleCards() : package().getIdleCards());
}

void PopupUseExpPropView::onCloseHandler() {
  close();
  if (_closeCallback) _closeCallback();
  _executeNewBird();
}

void PopupUseExpPropView::showCards(CardList cards) {
  _lineUpTab->setSelected(_isLineUpShown);
  _idleTab->setSelected(!_isLineUpShown);
  // The timer's callback holds a pointer to a cell, so it is stopped and _startCard cleared before
  // the cells are removed; a later tick would otherwise write to a node that is gone.
  _repeater.cancel();
  _startCard = nullptr;
  sortForFeeding(cards);
  _scroll->container().removeAllChildren();
  _cells.clear();
  for (const CardPtr& card : cards) _cells.push_back(_scroll->container().add<CardExpInfoView>(card));
  const Size area = _scroll->size();
  const Size cell = _cells.empty() ? Size{} : _cells.front()->size();
  const int count = static_cast<int>(_cells.size());
  const int rows = count <= kColumns ? 1 : (count + kColumns - 1) / kColumns;
  // With cells 180 high, nine cards make three rows and need (180 + 44) * 3 + 40 = 712; a taller
  // area wins over that. Positions count up from the bottom, so the first row's y is 712 - 180 -
  // 40 = 492 and the third's 492 - 2 * 224 = 44.
  const float height = std::max(area.height, (cell.height + kRowGap) * float(rows) + kTopGap);
  _scroll->setContainerSize({area.width, height});
  // The spare width becomes five equal gaps, at both edges and between the columns: 640 with cells
  // of 130 leaves 120, so 24 each.
  const float gap = (area.width - kColumns * cell.width) / (kColumns + 1);
  for (int index = 0; index < count; ++index) {
    const int column = index % kColumns, row = index / kColumns;
    _cells[index]->setPosition(
        {gap + column * (cell.width + gap), height - cell.height - kTopGap - row * (cell.height + kRowGap)});
  }
  if (!_cells.empty()) _registNewBirdComponent(kGuideFirstCard, _cells.front());
  _scroll->scrollToStart();
}

CardExpInfoView* PopupUseExpPropView::getCardViewById(int cardId) const {
  const auto found = std::ranges::find_if(
      _cells, [cardId](const CardExpInfoView* cell) { return cell->getCard()->getId() == cardId; });
  return found == _cells.end() ? nullptr : *found;
}

// A press counts only inside the card area: a card scrolled out of sight is not there to be pressed.
CardExpInfoView* PopupUseExpPropView::cellAt(Vec2 point) const {
  if (!isHit(*_scroll, point)) return nullptr;
  for (CardExpInfoView* cell : _cells) {
    if (isHit(*cell, point)) return cell;
  }
  return nullptr;
}

// Claims every touch, on a cell or not. A plain tap feeds the 1 set here without waiting for the
// timer, while a card at its maximum level starts at 0, which feed turns into a refusal. A cell
// still playing its animation lights up but leaves _startCard null, so its release feeds nothing.
bool PopupUseExpPropView::onTouchBegan(const Touch& touch) {
  _touchStart = touch.location;
  _repeater.cancel();
  _startCard = nullptr;
  CardExpInfoView* cell = cellAt(touch.location);
  if (!cell) return true;
  cell->setHightLighted(true);
  if (cell->getIsPlayingAnim()) return true;
  const Card& card = *cell->getCard();
  _addSpeed = card.getLevel() >= card.getMaxLevel() ? 0 : 1;
  _repeater = schedule(kRepeatSeconds, [this, cell](double) { addCount(*cell); });
  _startCard = cell;
  return true;
}

void PopupUseExpPropView::addCount(CardExpInfoView& cell) {
  const Card& card = *cell.getCard();
  // The lower cap counts: a card that may reach 60 under a player of level 42 is measured up to
  // 42. The stock limits it as well, so 12 units needed with 5 held stop at 5.
  const int capLevel = std::min(card.getMaxLevel(), player().getLevel());
  const int64_t needed =
      level_up_pace::unitsNeeded(card.getExpByLeve(capLevel).totalExp - card.getExperience(), _eachExp);
  const int64_t most = std::min<int64_t>(needed, _maxCount);
  _addSpeed = static_cast<int>(std::min<int64_t>(level_up_pace::grown(_addSpeed), most));
  if (_addSpeed > 0) cell.setCountString("+" + std::to_string(_addSpeed));
}

// Drifting more than 25 on either axis ends the growth but keeps _startCard and _addSpeed, so a
// finger lifted 27 away, still on the cell, feeds the count reached so far.
void PopupUseExpPropView::onTouchMoved(const Touch& touch) {
  const Vec2 moved = touch.location - _touchStart;
  if (std::abs(moved.x) <= kMoveThatStops && std::abs(moved.y) <= kMoveThatStops) return;
  _repeater.cancel();
  if (_startCard) _startCard->setCountString("");
}

void PopupUseExpPropView::onTouchEnded(const Touch& touch) {
  _repeater.cancel();
  CardExpInfoView* pressed = std::exchange(_startCard, nullptr);
  if (pressed) pressed->setCountString("");
  for (CardExpInfoView* cell : _cells) cell->setHightLighted(false);
  const Vec2 moved = touch.location - _touchStart;
  const bool isNear = std::abs(moved.x) < kTapReach && std::abs(moved.y) < kTapReach;
  if (!pressed || !isNear || cellAt(touch.location) != pressed) return;
  feed(*pressed);
  _executeNewBird();
}

void PopupUseExpPropView::feed(CardExpInfoView& cell) {
  if (_addSpeed <= 0) return refuse(*cell.getCard());
  // A reply that arrives during the press can lower the stock after the count has grown, so the
  // count is cut to it once more.
  _addSpeed = std::min(_addSpeed, _maxCount);
  if (_addSpeed <= 0) return prompts().toast(_tr("not enough material"));
  bagPropsData().useExpProp(std::vector<BagPropsData::FeedEntry>(_addSpeed, _item->getId()),
                            cell.getCard()->getId());
}

// The card's own cap is tested first, and its message depends on whether a higher grade is still
// open to it. Past that test, stock in hand puts the blame on the player's level, and an empty
// stock on the material.
void PopupUseExpPropView::refuse(const Card& card) const {
  if (card.getLevel() >= card.getMaxLevel()) {
    return prompts().toast(
        _tr(card.getGrade() < card.getMaxGrade() ? "enhance_exp_cap_grade_first" : "enhance_exp_cap"));
  }
  prompts().toast(_tr(_maxCount > 0 ? "can_not_beyond_player_lv" : "not enough material"));
}

void PopupUseExpPropView::onCardFed(int cardId) {
  const auto stack = package().getPropsByConfigId(_item->getConfigId());
  _maxCount = stack ? stack->getCount() : 0;
  // Once the stack is used up the count is 0, but _item keeps the old object so that its config id
  // can still be read. The fed card may belong to the hidden tab, which has no cell to update.
  if (stack) _item = stack;
  if (CardExpInfoView* cell = getCardViewById(cardId)) cell->updateView();
}

}  // namespace client
