/*
 * Keeps one view for each of the draft's tokens it can draw, and turns touches into moves or the
 * choice of a leader. A drag runs from grab to drop, which changes the draft first and then slides
 * the views to the cells their tokens now hold; a timer calls arrive when the slide is over. In
 * leader mode the same touch picks a leader instead. A guided move narrows the open cells to two
 * until a token lands on its target. The owner hears of a picked leader or a finished guided move
 * through signals.
 */
#include "client/view/formation/FormationBoard.h"

#include "client/view/battle/preview/GuideBattleView.h"
#include "client/view/battle/token/BattleCardView.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr double kSlideSeconds = 0.2;
constexpr int kSlideTag = 1;
constexpr int kBlinkTag = 2;
constexpr double kBlinkFade = 1;
constexpr double kBlinkRest = 1.5;
constexpr double kSettleSeconds = 0.25;
constexpr float kTipOffset = 185;

// Headdresses rise in front of the row behind.
int depthOf(int cell) { return kPlayingCells.last - cell; }

void slideHome(BattleCardView& view) {
  // The cell comes from the token, so the draft must have been changed before this is called. A
  // slide still under way is stopped first, and the depth changes only on arrival, so a dropped
  // token stays in front while it moves.
  const int cell = view.getData()->getPos();
  view.stopAction(kSlideTag);
  view.run(sequence(moveTo(kSlideSeconds, cellPoint(cell)),
                    call([&view, cell] { view.setZOrder(depthOf(cell)); })),
           kSlideTag);
}

}  // namespace

FormationBoard::FormationBoard(FormationDraft& draft, int touchPriority)
    : _draft(draft),
      _leaderTip(addChild(make<Sprite>("#battle_formation_tip_str_leader.png"), battle_z::kPanel)) {
  _leaderTip->setName("leaderTip");
  _leaderTip->setVisible(false);
  listenToTouches(*this, {.priority = touchPriority,
                          .began = [this](const Touch& touch) { return grab(touch); },
                          .moved =
                              [this](const Touch& touch) {
                                if (_dragged) _dragged->setPosition(toLocal(touch.location));
                              },
                          .ended = [this](const Touch& touch) { drop(openCellAt(toLocal(touch.location))); },
                          .cancelled = [this](const Touch&) { drop({}); }});
}

void FormationBoard::refresh() {
  std::erase_if(_views, [this](const auto& shown) {
    if (std::ranges::count(_draft.tokens(), shown.first) > 0) return false;
    // A token can leave the draft while it is being dragged; letting go of it here keeps later
    // touches from moving a removed view.
    if (_dragged.get() == shown.second) _dragged.reset();
    shown.second->removeFromParent();
    return true;
  });
  for (const BattleCardPtr& token : _draft.tokens()) {
    // A view that is already there is left where it stands, so refresh does not disturb tokens
    // that stay.
    if (_views.contains(token)) continue;
    if (const auto view = BattleCardView::makeStill(token)) {
      _views[token] = addChild(view, depthOf(token->getPos()));
      view->setPosition(cellPoint(token->getPos()));
    }
  }
}

bool FormationBoard::isOpen(int cell) const {
  // During a guided move only its two cells are open, and they too must be among the player's own.
  return _draft.ownCells().contains(cell) &&
         (!_guidedMove || cell == _guidedMove->from || cell == _guidedMove->to);
}

BattleCardView* FormationBoard::draggableAt(Vec2 point) const {
  for (const auto& [token, view] : _views) {
    if (view->getDragEnabled() && isOpen(token->getPos()) && view->containsWorldPoint(point)) return view;
  }
  return nullptr;
}

std::optional<int> FormationBoard::openCellAt(Vec2 point) const {
  constexpr float kReach = BattleConfig::BattleFieldLen / 2.0f;
  for (int cell = kPlayingCells.first; cell <= kPlayingCells.last; ++cell) {
    const Vec2 offset = point - cellPoint(cell);
    // A cell reaches half its length each way, so one 100 long takes offsets from -50 to 50. On a
    // shared edge the lower cell number wins, and a point outside the open cells gives no cell.
    if (isOpen(cell) && std::abs(offset.x) <= kReach && std::abs(offset.y) <= kReach) return cell;
  }
  return {};
}

bool FormationBoard::grab(const Touch& touch) {
  // No token can be picked up during a slide, so a second drop cannot overlap the first.
  BattleCardView* view = _isSliding ? nullptr : draggableAt(touch.location);
  if (!view) return false;
  if (isInLeaderMode()) {
    pickLeader(*view->getData());
    // The touch has done its work as a choice of leader; returning false keeps it from becoming a
    // drag.
    return false;
  }
  view->stopAction(kSlideTag);
  view->setZOrder(battle_z::kPieces);
  _dragged = view;
  return true;
}

// With no cell, after a cancelled touch or a drop outside the open cells, the draft stays as it is
// and the view slides back to where it came from.
void FormationBoard::drop(std::optional<int> cell) {
  BattleCardView* view = _dragged.get();
  _dragged.reset();
  if (!view) return;
  if (cell) {
    // Whoever holds the target must be looked up before the move, since afterwards the dragged
    // token is found there. On a drop onto its own cell this is the dragged view itself, and the
    // second slide simply replaces the first.
    const auto other = _views.find(_draft.tokenOn(*cell));
    _draft.move(*view->getData(), *cell);
    if (other != _views.end()) slideHome(*other->second);
    _isSliding = true;
    // The wait is as long as the slide, so arrive runs when the tokens reach their cells.
    scheduleOnce(kSlideSeconds, [this, cell = *cell] { arrive(cell); });
  }
  slideHome(*view);
}

void FormationBoard::arrive(int cell) {
  _isSliding = false;
  // Only a landing on the target ends the guided move; putting the token back on its first cell
  // leaves the hint in place.
  if (!_guidedMove || cell != _guidedMove->to) return;
  _guidedMove->hint->removeFromParent();
  // Cleared before the signal, so that listeners find no guided move open and can start another.
  _guidedMove.reset();
  guidedMoveMade.emit();
}

void FormationBoard::askForLeader(bool isAttacker) {
  // Showing the tip is what switches leader mode on, as isInLeaderMode reads its visibility.
  _leaderTip->setVisible(true);
  _leaderTip->setPosition(screenCenter() + Vec2(0, isAttacker ? -kTipOffset : kTipOffset));
  _leaderTip->run(repeatForever(sequence(fadeOut(kBlinkFade), delay(kBlinkRest), fadeIn(kBlinkFade))));
  for (const auto& [token, view] : _views)
    view->run(repeatForever(sequence(fadeIn(kBlinkFade), delay(kBlinkRest), fadeOut(kBlinkFade))), kBlinkTag);
}

void FormationBoard::leaveLeaderMode() {
  _leaderTip->stopAllActions();
  _leaderTip->setVisible(false);
}

void FormationBoard::pickLeader(const BattleCard& leader) {
  _draft.setLeader(leader);
  for (const auto& [token, view] : _views) {
    view->stopAction(kBlinkTag);
    view->updateCardView();
    // The blink may have been stopped halfway through a fade, so each token is brought back to
    // full opacity.
    view->run(fadeIn(kSettleSeconds));
  }
  // The mode ends before the signal, because the listener saves at once and should find the choice
  // finished.
  leaveLeaderMode();
  leaderPicked.emit();
}

void FormationBoard::tipMoveCard(int fromCell, int toCell) {
  if (_guidedMove) _guidedMove->hint->removeFromParent();
  // Both cells of the move are open, so a token already on the target could be dragged too; it is
  // locked to leave only the intended one free.
  if (const auto blocker = _views.find(_draft.tokenOn(toCell)); blocker != _views.end())
    blocker->second->setDragEnabled(false);
  auto* hint = addChild(make<GuideBattleView>(), battle_z::kDragHint);
  hint->startMove(cellPoint(fromCell), cellPoint(toCell));
  _guidedMove = {fromCell, toCell, hint};
}

}  // namespace client
