#pragma once

#include "client/model/item/ItemLists.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "client/view/component/scene/Mask.h"

namespace engine {
class Label;
class Layout;
class Node;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

// The player's cards for one mine action: to fill a worker slot, to send an idle worker into a friend's free
// hole, or to challenge the card that holds one, with a short duel. It takes the field's place, sends its
// request through the mining model, and enters the mine's screen again when it is done.
class SelectCardListView : public ViewWithEave {
public:
  enum class Use { Worker = 1, Work = 2, Fight = 3 };

  explicit SelectCardListView(Use use);

  Use getParentType() const { return _use; }
  void setParentType(Use use) { _use = use; }
  void setCurSelectCardId(int cardId) { _slotCardId = cardId; }
  void initWorkInfo(int position, int64_t ownerId);
  // The list stays as given for the filter.
  void initCardListView(CardList cards);
  void showListView(const CardList& cards);

  void onBackHandler() override;
  void onHelpHandler() override {}
  void onFightAnimEnd();
  void addMaskLayer();
  void removeMaskLayer();

  const CardList& shownCards() const { return _shown; }

private:
  void onEnter() override;
  void onExit() override;
  void fillRow(engine::TableCell& cell, int index);
  void onRowTouched(int index);
  void appoint(const CardPtr& card, int index);
  void sendToWork(const CardPtr& card, int index);
  void challenge(const CardPtr& card, int index);
  void setTick(int index, bool visible);
  void startDuel(const CardPtr& card);
  void showOutcome();

  void filterCallback();
  void onFilterChosen(int choice);
  void leave();

  Use _use;
  int _slotCardId = 0;
  int _position = 0;
  int64_t _ownerId = 0;
  CardList _all, _shown;
  int _lastTapped = -1;
  int _selected = -1;
  bool _isLeaving = false;
  bool _isOutcomeShown = false;
  Mask::Handle _mask;
  int _spinner = 0;
  base::Weak<engine::Node> _duel;
  engine::Node *_filterRow = nullptr, *_listContainer = nullptr;
  engine::Label *_preFilterType = nullptr, *_filterType = nullptr;
  base::Weak<engine::TableView> _table;
};

}  // namespace client
