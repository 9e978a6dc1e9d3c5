#pragma once

#include <vector>

#include "client/view/battle/BattleView.h"

namespace client {

class BattleCard;
class TroopIntroductionView;

// The player's finger in a preview: it inspects any card, and drags and swaps those of its own half.
class CardPlacement : public engine::Node {
public:
  CardPlacement(const BattlePieces& pieces, const BattleView::PreviewState& state, CellRange ownCells);

  // While a token flies to its cell, nothing can be touched.
  bool isDropping() const { return _isDropping; }
  // Only these two cells take part, and only the card on the first can be lifted.
  void restrictTo(int fromCell, int toCell);
  // A token that is being held returns to its cell.
  void letGo();
  void clearReach();

  base::Signal<const std::shared_ptr<BattleCard>&> inspected;
  // A card has been put on this cell.
  base::Signal<int> placed;

private:
  bool isEnabled() const { return _state.isTouchEnabled && !_state.isLocked && !_isDropping; }
  bool pickUp(engine::Vec2 point);
  void carry(engine::Vec2 point);
  void drop(const BattleFieldView* target);
  void flyBack(BattleCardView& token);
  void flyTo(BattleCardView& token, int cell);

  void select(BattleCardView& token);
  void showAdvantages(const BattleCard& card);
  void showReach(const BattleCard& card, int cell);
  void followWithReach(const BattleCard& card, engine::Vec2 point);

  const BattlePieces& _pieces;
  const BattleView::PreviewState& _state;
  CellRange _ownCells;
  std::vector<BattleCardView*> _tokens;
  std::vector<BattleFieldView*> _cells;
  TroopIntroductionView* _reach;
  BattleCardView* _held = nullptr;
  BattleCardView* _selected = nullptr;
  const BattleFieldView* _overCell = nullptr;
  bool _isDropping = false;
};

}  // namespace client
