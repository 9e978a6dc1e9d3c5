/*
 * Turns touches into inspecting, dragging and swapping cards. pickUp reports the card and may hold
 * its token, carry moves the token with the finger, and drop sends it to a new cell or back home.
 * A card's stored cell changes only when the flight has ended, and until then isEnabled refuses
 * new touches. The marks for reach and advantage follow along the way.
 */
#include "client/view/battle/preview/CardPlacement.h"

#include "client/config/AllConfig.h"
#include "client/model/battle/BattleCard.h"
#include "client/model/hub/GameData.h"
#include "client/view/battle/board/BattleFieldView.h"
#include "client/view/battle/board/BattlePieces.h"
#include "client/view/battle/preview/TroopIntroductionView.h"
#include "client/view/battle/token/BattleCardView.h"
#include "config/battle.pb.h"
#include "engine/action/Actions.h"
#include "engine/input/Touch.h"

namespace client {
using namespace engine;
namespace {

constexpr double kDropSeconds = 0.2;
// A rate of 10001 is an advantage, 10000 is not.
constexpr int kEvenRate = 10000;
// The tags let each effect be found and stopped without touching a token's other actions.
enum ActionTag { kPulse = 7001, kBlink };

// Treats a view's position as its centre: one of 100 by 80 at (200, 100) takes x from 150 to 250
// and y from 60 to 140. Where views overlap, the first in the list wins.
template <class View>
View* touched(const std::vector<View*>& views, Vec2 point) {
  for (View* view : views) {
    if (Rect(view->position() - view->size().center(), view->size()).contains(point)) return view;
  }
  return nullptr;
}

bool hasAdvantage(PbTroopType attacker, PbTroopType target) {
  return AllConfig::uniteffect().findIf([=](const cfg::UnitEffectConfig& row) {
    return PbTroopType{row.attack_unit()} == attacker && PbTroopType{row.target_unit()} == target &&
           row.atk_rate() > kEvenRate;
  });
}

void blink(Node& token) {
  // carry calls this for each move of the finger, and without the check the blink would be started
  // over and over.
  if (token.hasAction(kBlink)) return;
  token.run(repeatForever(sequence(scaleTo(0.05, 1), fadeTo(1, 50), fadeTo(1, 255))), kBlink);
}

// Stopping an action leaves the token at whatever size and opacity it had just then, so both are
// reset by hand.
void calm(Node& token) {
  token.stopAction(kPulse);
  token.stopAction(kBlink);
  token.setScale(1);
  token.setOpacity(255);
}

}  // namespace

CardPlacement::CardPlacement(const BattlePieces& pieces, const BattleView::PreviewState& state,
                             CellRange ownCells)
    : _pieces(pieces),
      _state(state),
      _ownCells(ownCells),
      _tokens(pieces.tokens()),
      _cells(pieces.cells()),
      _reach(add<TroopIntroductionView>()) {
  listenToTouches(*this,
                  {.began = [this](const Touch& touch) { return isEnabled() && pickUp(touch.location); },
                   .moved = [this](const Touch& touch) { carry(touch.location); },
                   .ended = [this](const Touch& touch) { drop(touched(_cells, touch.location)); },
                   .cancelled = [this](const Touch&) { drop(nullptr); }});
}

// Filters fresh copies of the full lists, so a new restriction replaces the last one instead of
// narrowing it further. The card on the target cell can't be lifted but can still be displaced, as
// flyTo looks it up in _pieces.
void CardPlacement::restrictTo(int fromCell, int toCell) {
  const auto isOther = [=](int cell) { return cell != fromCell && cell != toCell; };
  _cells = _pieces.cells();
  _tokens = _pieces.tokens();
  std::erase_if(_cells, [&](const BattleFieldView* view) { return isOther(view->getData()->getPos()); });
  std::erase_if(_tokens, [&](const BattleCardView* token) { return isOther(token->getData()->getPos()); });
  if (BattleCardView* blocker = _pieces.tokenOn(toCell)) blocker->setDragEnabled(false);
}

void CardPlacement::letGo() {
  if (BattleCardView* token = std::exchange(_held, nullptr))
    token->setPosition(cellPoint(token->getData()->getPos()));
}

void CardPlacement::clearReach() { _reach->removeAllChildren(); }

// Returns true for an opponent's card as well: it is inspected, but nothing is held, so carry and
// drop then do nothing.
bool CardPlacement::pickUp(Vec2 point) {
  _held = nullptr;
  BattleCardView* token = touched(_tokens, point);
  if (!token || !token->getDragEnabled()) return false;

  const BattleCard& card = *token->getData();
  followWithReach(card, point);
  inspected.emit(token->getData());
  showAdvantages(card);
  const bool isOwn = _ownCells.contains(card.getPos());
  // Has to come before select, which makes this token the selected one; the line would then never
  // be spoken.
  if (isOwn && token != _selected) gameData().playDubbingByCard(&card);
  select(*token);
  if (isOwn) {
    _held = token;
    token->setZOrder(battle_z::kPieces);
  }
  return true;
}

void CardPlacement::select(BattleCardView& token) {
  if (_selected && _selected != &token) calm(*_selected);
  _selected = &token;
  token.run(sequence(scaleTo(0.08, 1.25), scaleTo(0.08, 1)), kPulse);
}

void CardPlacement::carry(Vec2 point) {
  if (!_held || !isEnabled()) return;
  _held->setPosition(point);
  followWithReach(*_held->getData(), point);
  blink(*_held);
}

void CardPlacement::drop(const BattleFieldView* target) {
  // If touch was disabled during the drag, letGo puts the token back and empties _held, so the
  // method ends just below.
  if (!isEnabled()) letGo();
  BattleCardView* token = std::exchange(_held, nullptr);
  if (!token) return;
  // Forgetting the cell lets the next touch draw its reach even over the same one.
  _overCell = nullptr;
  _isDropping = true;
  if (target && !target->getIsLocked() && _ownCells.contains(target->getData()->getPos())) {
    flyTo(*token, target->getData()->getPos());
  } else {
    flyBack(*token);
  }
  blink(*token);
}

void CardPlacement::flyBack(BattleCardView& token) {
  const BattleCard& card = *token.getData();
  token.run(sequence(moveTo(kDropSeconds, cellPoint(card.getPos())), call([this, &card] {
                       showReach(card, card.getPos());
                       _isDropping = false;
                     })));
}

// Swaps two cards, or moves one to an empty cell. A card dropped on its own cell counts as
// displacing nobody, and placed is still emitted.
void CardPlacement::flyTo(BattleCardView& token, int cell) {
  BattleCard& card = *token.getData();
  BattleCardView* displaced = _pieces.tokenOn(cell);
  if (displaced == &token) displaced = nullptr;
  if (displaced) displaced->run(moveTo(kDropSeconds, cellPoint(card.getPos())));
  token.run(sequence(moveTo(kDropSeconds, cellPoint(cell)), call([this, &card, displaced, cell] {
                       // The displaced card must take the old cell first. With a card going from 8
                       // to 10, the other gets 8 and then this one gets 10; the other way round
                       // both would end on 10.
                       if (displaced) displaced->getData()->setPos(card.getPos());
                       card.setPos(cell);
                       _isDropping = false;
                       placed.emit(cell);
                     })));
}

void CardPlacement::showAdvantages(const BattleCard& card) {
  for (BattleCardView* token : _pieces.tokens()) {
    const BattleCard& other = *token->getData();
    token->showUnitEffect(other.getGroup() != card.getGroup() &&
                          hasAdvantage(card.getType(), other.getType()));
  }
}

void CardPlacement::showReach(const BattleCard& card, int cell) {
  _reach->areaWithUnitTypeAndPos(card.getType(), cell, card.getIsMySide() ? 1 : -1);
}

// Redraws only when the finger reaches another cell. Between cells the last reach stays on show.
void CardPlacement::followWithReach(const BattleCard& card, Vec2 point) {
  const BattleFieldView* over = touched(_cells, point);
  if (!over || over == _overCell) return;
  _overCell = over;
  showReach(card, over->getData()->getPos());
}

}  // namespace client
