#pragma once

#include <map>

#include "client/view/component/BaseView.h"
#include "client/view/component/frames/TabControlItem.h"
#include "engine/layout/LayoutBinding.h"

namespace engine {
class TableCell;
class TableView;
}  // namespace engine

namespace client {

// Whoever a tab menu asks before it switches.
class TabControlDelegate {
public:
  // `index` counts from 0. False refuses the switch.
  virtual bool tabControlOnClick(int index) = 0;

protected:
  ~TabControlDelegate() = default;
};

// For the tabs that say nothing themselves.
struct TabDefaults {
  std::optional<std::string> img;
  std::optional<engine::Vec2> position;
  bool show = false;
};

// A scrolling row of picture tabs of which one is selected: what TabControl and TabControlEx share.
// A `tab` counts from 1, an `index` from 0.
class TabMenu : public BaseView, public WithDelegate<TabControlDelegate> {
public:
  using Records = std::vector<std::shared_ptr<TabRecord>>;

  static constexpr float kCellWidth = 135;

  // Keeps the selected index.
  void setMenuArray(const std::vector<TabItem>& items, const TabDefaults& defaults = {});
  const Records& getMenuArray() const { return _records; }
  engine::Size getContentSize() const { return size(); }

  // Without asking the delegate. The row scrolls to `offsetX`, or else so that the tab is in view.
  void setItemSelectedByIndex(int tab, std::optional<float> offsetX = {});
  int getSelectedIndex() const { return _selectedIndex; }

  // Only the tabs in view have an item, which is named "tab1", "tab2" and so on.
  TabControlItem* getItemByIndex(int tab) const;
  std::map<int, TabControlItem*> getMenuItems() const;
  engine::TableView* getTableView() const { return _table; }

  void setTipImgVisible(int tab, bool visible);
  void setNewTipImgVisible(int tab, bool visible);

  void setContentOffsetX(float x);
  float getContentOffsetX() const;
  // Holds the row where it is now.
  void setIsScrollLock(bool isLocked);
  bool getIsScrollLock() const { return _lockedX.has_value(); }

protected:
  using BaseView::BaseView;

  // Loads the layout named after the kind ("TabControl.ccbi"), with the outlets that both kinds have.
  void loadLayout(engine::LayoutBinding& binding);
  void buildTable(engine::Size cellSize, int touchPriority);

  // Makes the table show the records.
  virtual void loadTable() = 0;
  // How far above its cell's foot a picture stands.
  virtual float raiseOf(engine::Size /*picture*/) const { return 0; }

  engine::Node* _menuContainer = nullptr;
  engine::Node* _spriteLeft = nullptr;
  engine::Node* _spriteRight = nullptr;

private:
  TabRecord* recordOf(int tab) const;
  void fillCell(engine::TableCell& cell, int index);
  void showSelected(int index);
  void onCellTouched(engine::TableCell& cell);
  void onScroll();
  void updateArrows();
  // 1 towards the first tab, -1 towards the last.
  void turnPage(int direction);

  Records _records;
  engine::TableView* _table = nullptr;
  engine::Size _cellSize{kCellWidth, 0};
  int _selectedIndex = 0;
  std::optional<float> _lockedX;
};

}  // namespace client
