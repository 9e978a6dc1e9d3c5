#pragma once

#include "client/model/formation/BattleFormation.h"
#include "engine/scene/Node.h"

namespace engine {
class Layout;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

class BattleFormationCardView;
class FormationDraft;

// The editor's panel, about its origin: the cards to choose from in two rows, and what the chosen ones cost.
class CandidatePanel : public engine::Node {
public:
  // The tower's has a tab for the cards that friends lend.
  explicit CandidatePanel(bool isTower);

  void showCandidates(BattleIndex slot);
  void showTotals(const FormationDraft& draft);
  // Holds the list at its start, so that the guide points at the right card. A tap lets go.
  void setScrollLocked(bool isLocked) { _isScrollLocked = isLocked; }

  base::Signal<BattleFormationCardView&> tapped;

private:
  void centreColumns();
  void selectOwner(CardOwnerType owner);
  void fillColumn(engine::TableCell& column, int index);
  void onColumnTouched(engine::TableCell& column);
  void holdAtStart();

  engine::Layout* _layout = nullptr;
  engine::TableView* _list = nullptr;
  engine::Size _listArea;
  float _listX = 0;
  BattleIndex _slot = proto::BATTLE_INDEX_NORMAL_1;
  CardOwnerType _owner;
  BattleFormation::Cards _candidates;
  bool _isScrollLocked = false;
};

}  // namespace client
