#pragma once

#include <optional>
#include <set>

#include "base/Weak.h"
#include "client/common/Consts.h"
#include "client/model/item/ItemLists.h"
#include "client/view/component/frames/ViewWithEave.h"

namespace engine {
class Label;
class Sprite;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

enum class SelectType { NONE, SELECTE_ONE, SELECTE_ALL };

// The controller that opened the card picker, which rebuilds its own screen when the picker is done.
class CardPickerHost {
public:
  virtual void displayPreView() = 0;

protected:
  ~CardPickerHost() = default;
};

// Picks one card, or several, for another screen's operation. The purpose decides the order, the row
// texts, the totals and where the choice is written; the choice is marked on the inventory's own cards.
class CardListView : public ViewWithEave {
public:
  explicit CardListView(SelectType mode);

  void setDelegate(base::Weak<CardPickerHost> delegate) { _delegate = std::move(delegate); }
  void setIsUsedFor(CardListType purpose) { _purpose = purpose; }
  CardListType getIsUsedFor() const { return _purpose; }
  // Before the picker enters the scene. No list is an empty list.
  void init(std::optional<CardList> cards);

  // Puts back the marks the cards had when the picker opened.
  void onBackHandler() override;

  const CardList& shownCards() const { return _shown; }
  int selectedCount() const { return _selectedCount; }
  int64_t moneyTotal() const { return _money; }
  int64_t experienceTotal() const { return _experience; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void showList(const CardList& list);
  void fillRow(engine::TableCell& cell, int index);
  void onRowTouched(engine::TableCell& cell);
  void pickOne(const CardPtr& card);
  void toggle(const CardPtr& card, engine::TableCell& cell);
  void count(const Card& card, int sign);
  void resetTotals();
  void updateBottomBar();
  void leave();

  void filterCallback();
  void onFilterChosen(int choice);
  void confirmCallback();
  void selectAllCallback();

  SelectType _mode;
  CardListType _purpose = CardListType::NONE;
  base::Weak<CardPickerHost> _delegate;
  CardList _all, _shown;
  std::set<int> _flaggedAtEntry;
  int _selectedCount = 0;
  int64_t _money = 0, _experience = 0;
  bool _touchBeganInList = false;
  engine::Node *_filterRow = nullptr, *_listContainer = nullptr, *_bottom = nullptr, *_totals1 = nullptr,
               *_totals2 = nullptr, *_selectAllButton = nullptr, *_confirm = nullptr;
  engine::Label *_preFilterType = nullptr, *_filterType = nullptr, *_selectAll = nullptr,
                *_selectedNum = nullptr, *_coinCostPre = nullptr, *_coinCost = nullptr, *_gainPre = nullptr,
                *_gain = nullptr, *_coinCost2Pre = nullptr, *_coinCost2 = nullptr;
  engine::Sprite* _selectAllMark = nullptr;
  base::Weak<engine::TableView> _table;
};

}  // namespace client
