/*
 * Keeps one shared record per tab and lets a horizontal table build a picture item from it
 * whenever a cell is filled. A tap asks the delegate first, while setItemSelectedByIndex does not;
 * both set _selectedIndex and end in showSelected, which marks the items that exist at that
 * moment. Tip changes go to the record as well as to the live item, because an item lasts no
 * longer than its cell's content. The outlets must be bound before buildTable runs, and the table
 * must exist by the time updateArrows meets more than kTabsInView records.
 */
#include "client/view/component/frames/TabMenu.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kTabsInView = 4;
// Above the tabs, for their badges.
constexpr float kHeadroom = 8;
constexpr double kPageTurnSeconds = 0.3;

TabControlItem::Picture cornerPicture(const std::string& name) {
  auto picture = make<Sprite>(name);
  picture->setAnchor(anchor::kBottomLeft);
  return picture;
}

}  // namespace

// The offset is 0 at the first tab and falls to minOffset().x at the last, which is why the left
// arrow turns by +1 and the right one by -1.
void TabMenu::loadLayout(LayoutBinding& binding) {
  binding.outlet("menuContainer", _menuContainer)
      .outlet("spriteLeft", _spriteLeft)
      .outlet("spriteRight", _spriteRight)
      .on("scrollLeft", this, [this] { turnPage(1); })
      .on("scrollRight", this, [this] { turnPage(-1); });
  addChild(Layouts::Instance().load(name() + ".ccbi", binding.requireEveryOutlet()));
}

void TabMenu::buildTable(Size cellSize, int touchPriority) {
  _cellSize = cellSize;
  // Clearing the container drops an earlier table, so a second call replaces the table instead of
  // stacking another on top.
  _menuContainer->removeAllChildren();
  const Size room = _menuContainer->size();
  _table = _menuContainer->add<TableView>(Size(room.width, room.height + kHeadroom), Direction::Horizontal);
  _table->setTouchPriority(touchPriority);
  // The lambdas read _records at the time of the call, so a new menu array needs no new source. A
  // record's own cellSize wins over the common one.
  _table->setSource(this, {.count = [this] { return static_cast<int>(_records.size()); },
                           .sizeOf = [this](int i) { return _records[i]->cellSize.value_or(_cellSize); },
                           .fill = [this](TableCell& cell, int i) { fillCell(cell, i); }});
  _table->cellTouched.connect(this, &TabMenu::onCellTouched);
  // A pressed tab looks selected while the finger is on it; _selectedIndex stays as it was, and
  // the unhighlight signal restores the mark from it.
  _table->cellHighlighted.connect(this, [this](TableCell& cell) { showSelected(cell.index()); });
  _table->cellUnhighlighted.connect(this, [this] { showSelected(_selectedIndex); });
  _table->scrolled.connect(this, &TabMenu::onScroll);
}

void TabMenu::setMenuArray(const std::vector<TabItem>& items, const TabDefaults& defaults) {
  _records.clear();
  // Each item is copied, since the defaults are written into it and the caller's list is const.
  for (TabItem item : items) {
    if (!item.tipImage) item.tipImage = defaults.img;
    if (!item.tipPosition) item.tipPosition = defaults.position;
    if (!item.showTip) item.showTip = defaults.show;
    _records.push_back(std::make_shared<TabRecord>(TabRecord{std::move(item)}));
  }
  // The table loads first because the arrows depend on its offsets.
  loadTable();
  updateArrows();
}

void TabMenu::fillCell(TableCell& cell, int index) {
  const auto& record = _records[index];
  cell.removeAllChildren();
  auto* item = cell.add<TabControlItem>(record);
  item->setName("tab" + std::to_string(index + 1));
  item->setHighlightedTexture(cornerPicture(record->highlightedImage));
  item->setNormalTexture(cornerPicture(record->normalImage));
  item->setIgnoreAnchor(true);
  // The size comes from the normal picture and raiseOf takes that size, so the textures, the size
  // and the position have to be set in this order.
  item->setSize(item->getNormalTexture()->size());
  item->setPositionY(raiseOf(item->size()));
  item->setSelected(index == _selectedIndex);
}

// With three records, tabs 1 to 3 give records 0 to 2, while tabs 0 and 4 give nullptr.
TabRecord* TabMenu::recordOf(int tab) const {
  return tab >= 1 && tab <= std::ssize(_records) ? _records[tab - 1].get() : nullptr;
}

TabControlItem* TabMenu::getItemByIndex(int tab) const {
  const TableCell* cell = _table ? _table->cellAt(tab - 1) : nullptr;
  return cell ? cell->content<TabControlItem>() : nullptr;
}

std::map<int, TabControlItem*> TabMenu::getMenuItems() const {
  std::map<int, TabControlItem*> items;
  for (int tab = 1; tab <= std::ssize(_records); ++tab) {
    if (auto* item = getItemByIndex(tab)) items[tab] = item;
  }
  return items;
}

void TabMenu::showSelected(int index) {
  for (const auto& [tab, item] : getMenuItems()) item->setSelected(tab == index + 1);
}

void TabMenu::setItemSelectedByIndex(int tab, std::optional<float> offsetX) {
  // Puts a tab beyond the fourth at the right end of the view: with cells 135 wide, tab 6 gives
  // -135 * (6 - 4) = -270. An offset passed by the caller takes precedence.
  if (!offsetX && tab > kTabsInView && recordOf(tab)) offsetX = -_cellSize.width * (tab - kTabsInView);
  if (offsetX) setContentOffsetX(*offsetX);
  _selectedIndex = tab - 1;
  // Cells filled during the scroll above may still carry the mark of the old index, so the marks
  // are set again after it.
  showSelected(_selectedIndex);
}

void TabMenu::setTipImgVisible(int tab, bool visible) {
  if (TabRecord* record = recordOf(tab)) record->showTip = visible;
  if (auto* item = getItemByIndex(tab)) item->setTipVisible(visible);
}

void TabMenu::setNewTipImgVisible(int tab, bool visible) {
  if (TabRecord* record = recordOf(tab)) record->showNew = visible;
  if (auto* item = getItemByIndex(tab)) item->setNewTipImgVisible(visible);
}

void TabMenu::setContentOffsetX(float x) {
  if (_table) _table->setOffset({x, _table->offset().y});
}

float TabMenu::getContentOffsetX() const { return _table ? _table->offset().x : 0; }

void TabMenu::setIsScrollLock(bool isLocked) {
  _lockedX = isLocked ? std::optional(getContentOffsetX()) : std::nullopt;
}

void TabMenu::onCellTouched(TableCell& cell) {
  const int index = cell.index();
  if (index == _selectedIndex) return;
  // Touching another tab ends the scroll lock, even if the delegate then refuses the switch.
  _lockedX.reset();
  // The delegate is asked while _selectedIndex still holds the old tab. Without a delegate the
  // switch goes ahead.
  if (getDelegate() && !getDelegate()->tabControlOnClick(index)) {
    base::log::info(" open menu fail...");
  } else {
    _selectedIndex = index;
  }
  showSelected(_selectedIndex);
}

void TabMenu::onScroll() {
  // While locked, a scroll is answered by going back to the kept x, and the arrows stay as they
  // are.
  if (_lockedX) return setContentOffsetX(*_lockedX);
  updateArrows();
}

// An arrow shows that more tabs lie that way; a tap on it brings the next row of them into view.
void TabMenu::turnPage(int direction) {
  if (!_table || _lockedX) return;
  const float page = _menuContainer->size().width * direction;
  // The clamp stops a page at the row's ends: from -100, a page of +540 would reach 440 and
  // becomes 0.
  _table->glideTo({std::clamp(getContentOffsetX() + page, _table->minOffset().x, 0.f), _table->offset().y},
                  kPageTurnSeconds);
}

// With four tabs or fewer both arrows are hidden and the table is not read. Otherwise the left one
// goes at offset 0 and the right one at the minimum offset.
void TabMenu::updateArrows() {
  const bool overflows = std::ssize(_records) > kTabsInView;
  _spriteLeft->setVisible(overflows && getContentOffsetX() < 0);
  _spriteRight->setVisible(overflows && getContentOffsetX() > _table->minOffset().x);
}

}  // namespace client
