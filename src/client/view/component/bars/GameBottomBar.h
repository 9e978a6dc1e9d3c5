#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {
class Button;
struct Touch;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

class TabControlItem;

// The main menu along the bottom: the home button, which is entry 0, and a scrolling row of entries from 1
// on. The row's cells are named "bottomEntry1", "bottomEntry2" and so on.
class GameBottomBar : public engine::Layer {
public:
  static constexpr int UNIT_TAG = 333;

  GameBottomBar();

  // Does what a tap on the entry does.
  void tabControlOnClick(int entry);
  // Enabled once a screen is in place, which the menu then marks as the current one.
  void setBottomTouchEnabled(bool enabled);
  engine::Size getSize() const { return _contentSize->size(); }

  void scrollByIndex(int entry);
  // Holds the row at the entry that it was last scrolled to.
  void setIsScrollLock(bool isLocked) { _isScrollLock = isLocked; }
  bool getIsScrollLock() const { return _isScrollLock; }

  static bool getTipStateForIndex(int entry);
  // Redraws the red dot of one entry, or of all.
  void updateBottomTip(std::optional<int> entry = {});
  // Redraws the hint that leads a new player to the campaign.
  void tipScenario();

private:
  template <class Route>
  void enterController();
  void buildRow();
  void fillCell(engine::TableCell& cell, int index);
  TabControlItem* itemOf(int entry) const;
  void onScroll();
  void showCurrentScreen();
  // The arrows turn the row by a page.
  bool onArrowTouched(const engine::Touch& touch);

  engine::Node* _contentSize = nullptr;
  engine::Node* _leftArrow = nullptr;
  engine::Node* _rightArrow = nullptr;
  engine::Button* _homeButton = nullptr;
  engine::TableView* _tableView = nullptr;
  int _entryCount;
  float _lockX = 0;
  bool _isScrollLock = false;
  bool _touchEnabled = true;
};

}  // namespace client
