#pragma once

#include <map>
#include <optional>

#include "client/model/formation/FormationDraft.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

namespace client {

class BattleCardView;

// The tokens of a draft on the grid, where the player drags them and picks the leader.
class FormationBoard : public engine::Layer {
public:
  FormationBoard(FormationDraft& draft, int touchPriority);

  // Follows the draft after cards have come or gone.
  void refresh();
  bool isSliding() const { return _isSliding; }

  // The next touch on a token makes it the leader.
  void askForLeader(bool isAttacker);
  void leaveLeaderMode();
  bool isInLeaderMode() const { return _leaderTip->isVisible(); }

  // Allows this one move until it is made.
  void tipMoveCard(int fromCell, int toCell);
  bool isGuidingMove() const { return _guidedMove.has_value(); }

  base::Signal<> leaderPicked;
  base::Signal<> guidedMoveMade;

private:
  struct GuidedMove {
    int from;
    int to;
    engine::Node* hint;
  };

  bool isOpen(int cell) const;
  BattleCardView* draggableAt(engine::Vec2 point) const;
  std::optional<int> openCellAt(engine::Vec2 point) const;
  bool grab(const engine::Touch& touch);
  void drop(std::optional<int> cell);
  void arrive(int cell);
  void pickLeader(const BattleCard& token);

  FormationDraft& _draft;
  std::map<BattleCardPtr, BattleCardView*> _views;
  engine::Node* _leaderTip;
  base::Weak<BattleCardView> _dragged;
  std::optional<GuidedMove> _guidedMove;
  bool _isSliding = false;
};

}  // namespace client
