#pragma once

#include <array>
#include <optional>
#include <vector>

#include "client/model/item/ItemLists.h"
#include "client/model/soul/ChipGrade.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "client/view/soul/CardSoulHost.h"

namespace engine {
class Label;
class Sprite;
class TableCell;
}  // namespace engine

namespace client {

class CardSoulChipListItem;

// The chip picker, a screen of its own: grade tabs over rows of five chips, the number chooser for a chip of
// several pieces, and the figures of what is chosen among the chips on show. Confirm takes every chosen chip;
// back puts every count back as it was on entry.
class CardSoulChipListView : public ViewWithEave {
public:
  explicit CardSoulChipListView(base::Weak<CardSoulHost> host);

  void onBackHandler() override;
  void onHelpHandler() override;

  void handleTabMenu(ChipGrade grade);
  void updateSelectedInfo();
  void confirmCallback();
  // A tap on a chip of a row, which redraws that slot when the count changes.
  void selectChip(const PropsPtr& chip, base::Weak<CardSoulChipListItem> row, int slot);

  static constexpr int getMaxTypesForSelecte() { return 6; }
  int getLeftTypesForSelecte() const { return _leftTypes; }
  void setLeftTypesForSelecte(int kinds) { _leftTypes = kinds; }
  // Unset counts as set: the first tap is taken.
  bool getIsTouchEvent() const { return _isTouchEvent.value_or(true); }
  void setIsTouchEvent(bool taken) { _isTouchEvent = taken; }
  bool getListButtonEnable() const { return _touchBeganInList; }

  ChipGrade grade() const { return _grade; }
  const PropsList& shownChips() const { return _shown; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  void layOut();
  void showListView();
  void fillRow(engine::TableCell& cell, int row);
  void setCount(const PropsPtr& chip, int count, const base::Weak<CardSoulChipListItem>& row, int slot);

  base::Weak<CardSoulHost> _host;
  ChipGrade _grade = ChipGrade::GRADE_ALL;
  PropsList _shown;
  std::vector<int> _backup;
  int _leftTypes = getMaxTypesForSelecte();
  std::optional<bool> _isTouchEvent;
  bool _touchBeganInList = false;
  engine::Node *_tabStrip = nullptr, *_list = nullptr, *_numInfo = nullptr, *_bottom = nullptr;
  engine::Label *_coinCostPre = nullptr, *_coinCost = nullptr, *_preGain = nullptr, *_gainSoul = nullptr,
                *_gainCoin = nullptr, *_kinds = nullptr;
  std::array<engine::Label*, 6> _gradeLabels{};
  std::array<engine::Sprite*, 6> _gradeMarks{};
  engine::Sprite *_arrow = nullptr, *_empty = nullptr;
};

}  // namespace client
