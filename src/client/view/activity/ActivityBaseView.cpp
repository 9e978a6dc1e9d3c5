/*
 * Shows a horizontal strip of tabs with a selection frame, an optional badge and a red dot on
 * each, and asks the hall to open a tab when it is tapped. Tabs and frames are two lists with the
 * same indices, built once in the constructor. The table is built anew on each entry and reads
 * both lists, the cached dots and the selected position. A selection changes only after the hall
 * accepts it.
 */
#include "client/view/activity/ActivityBaseView.h"

#include <algorithm>

#include "client/common/EventType.h"
#include "client/manager/GuideManager.h"
#include "client/view/component/tips/TipPic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr char kFrame[] = "#xuanzhong2.png";
constexpr Vec2 kPictureCentre{55, 50};
constexpr Vec2 kBadgeShift{14, -12};
constexpr Vec2 kDotShift{-5, -5};
constexpr int kGuideSecondTab = 116002;
// Tabs that fit before the strip has to be scrolled to show the selected one.
constexpr int kTabsInView = 4;
constexpr int kScrollFrom = 5;

// Tags of a cell's parts.
enum { kPictureTag = 1, kFrameTag, kBadgeTag, kDotTag };

}  // namespace

ActivityBaseView::ActivityBaseView(std::optional<ActMenu> initialMenu) : BaseView("ActivityBaseView") {
  LayoutBinding binding(*this, "ActivityBaseViewCCB");
  binding.outlet("node_menu", _menu).outlet("node_menuContainer", _menuContainer);
  addChild(Layouts::Instance().load("ActivityBaseView.ccbi", binding.requireEveryOutlet()));
  _menu->setPosition({_menu->position().x, screenSize().height - _menu->size().height});

  _tabs = getMenusArray();
  if (initialMenu) {
    const auto found = std::ranges::find(_tabs, *initialMenu, &HallTab::menu);
    // A menu that is not among the tabs leaves the selection at 0.
    if (found != _tabs.end()) _selected = static_cast<int>(found - _tabs.begin());
  }
  // The view holds the frames itself, so clearing a cell does not destroy them and the highlight
  // can be switched without redrawing a cell.
  for (size_t i = 0; i < _tabs.size(); ++i) _frames.push_back(make<Sprite>(kFrame));
}

void ActivityBaseView::onEnter() {
  BaseView::onEnter();
  // The dots are computed before the table exists, because the cells read them from the cache as
  // they are filled.
  updateTopTip();
  showTopMenus();
  _executeNewBird();
  // A claim answered after its tab has gone clears that tab's dot too.
  notifications().observe(EventType::UPDATE_TIP, this, [this] {
    for (const HallTab& tab : _tabs) _tips[tab.menu] = hasHallTip(tab.menu);
    if (!_table) return;
    for (int i = 0; i < std::ssize(_tabs); ++i) _table->updateCell(i);
  });
}

void ActivityBaseView::onExit() {
  BaseView::onExit();
  notifications().unobserveAll(this);
  for (const NodePtr& frame : _frames) {
    if (frame->parent()) frame->detach();
  }
}

Size ActivityBaseView::getContentSize() const { return _menu->size(); }

void ActivityBaseView::showTopMenus() {
  _menuContainer->removeAllChildren();
  _table = _menuContainer->add<TableView>(_menuContainer->size(), Direction::Horizontal);
  _table->setName("hallTabs");
  _table->setSource(this, {.count = [this] { return static_cast<int>(_tabs.size()); },
                           .cellSize = kCellSize,
                           .fill = [this](TableCell& cell, int i) { fillCell(cell, i); }});
  _table->cellTouched.connect(this, [this](TableCell& cell) {
    // A tap on the selected tab does nothing, so its view is not entered again.
    if (cell.index() != _selected) setHighlighMenu(cell.index());
  });
  _table->scrolled.connect(this, [this] {
    // A lock works by undoing movement: each scroll event puts x back to the stored value.
    if (_isScrollLocked) _table->setOffset({_lockedX, _table->offset().y});
  });
  // Positions up to 4 need no shift. Position 6 moves the strip by -220, two cells of 110, which
  // makes the selected tab the fifth from the left.
  if (_selected > kTabsInView) _table->setOffset({-kCellSize.width * (_selected - kTabsInView), 0});
}

void ActivityBaseView::fillCell(TableCell& cell, int position) {
  const HallTab& tab = _tabs.at(position);
  cell.removeAllChildren();
  cell.setName("hallTab" + std::to_string(static_cast<int>(tab.menu)));

  auto* picture = cell.addChild(make<Sprite>(tab.picture), 0, kPictureTag);
  picture->setPosition(kPictureCentre);
  const NodePtr& frame = _frames.at(position);
  // A node can have one parent, and the frame may still sit in the cell that showed this position
  // before.
  if (frame->parent()) frame->detach();
  cell.addChild(frame, 1, kFrameTag);
  frame->setPosition(kPictureCentre);
  frame->setVisible(position == _selected);

  // Badge and dot hang on the picture's upper corners, so they follow its size. With bounds from
  // (5, 0) to (105, 100), the badge lands at (19, 88) and the dot at (100, 95).
  const Rect bounds = picture->boundingBox();
  if (tab.badge) {
    auto* badge = cell.addChild(make<Sprite>(*tab.badge), 2, kBadgeTag);
    badge->setPosition(Vec2{bounds.x, bounds.maxY()} + kBadgeShift);
  }
  auto* dot = cell.addChild(make<TipPic>(), 3, kDotTag);
  dot->setPosition(Vec2{bounds.maxX(), bounds.maxY()} + kDotShift);
  dot->setVisible(getTipState(tab.menu));
  if (position == 1) _registNewBirdComponent(kGuideSecondTab, &cell);
}

void ActivityBaseView::showFrame(int position, bool isShown) {
  if (position >= 0 && position < std::ssize(_frames)) _frames[position]->setVisible(isShown);
}

// Moves the selection to a tab, counted from 0. The scroll lock is lifted first, even if the
// position turns out to be invalid or already selected.
void ActivityBaseView::setHighlighMenu(int position) {
  setListScrollEnable(false);
  if (position < 0 || position >= std::ssize(_tabs)) return;
  if (position != _selected) {
    showFrame(_selected, false);
    ActivityHall* hall = getDelegate();
    // If the hall refuses, or there is none, the old frame comes back and _selected stays
    // unchanged. While the hall is entering the tab, getHighlighMenu still returns the previous
    // position.
    if (!hall || !hall->enterViewByIndex(_tabs[position].menu)) {
      showFrame(_selected, true);
      return;
    }
    showFrame(position, true);
    _executeNewBird();
  }
  _selected = position;
}

void ActivityBaseView::scrollToIndex(int position) {
  // The position counts from 1, so 7 gives -220, the same shift that showTopMenus gives index 6.
  // Up to 5 the strip stays where it is.
  if (position > kScrollFrom && _table) _table->setOffset({-(position - kScrollFrom) * kCellSize.width, 0});
}

void ActivityBaseView::updateTopTip(std::optional<ActMenu> menu) {
  for (const HallTab& tab : _tabs) _tips[tab.menu] = hasHallTip(tab.menu);
  if (!_table) return;
  if (!menu) return _table->reloadData();
  // The strip's own list, which may differ from one built now.
  const auto found = std::ranges::find(_tabs, *menu, &HallTab::menu);
  // A menu that has no tab here still refreshes the cache but redraws nothing.
  if (found != _tabs.end()) _table->updateCell(static_cast<int>(found - _tabs.begin()));
}

bool ActivityBaseView::getTipState(ActMenu menu) const {
  const auto found = _tips.find(menu);
  return found != _tips.end() && found->second;
}

// True freezes the strip and false releases it. The x to hold is taken at the moment the lock
// begins.
void ActivityBaseView::setListScrollEnable(bool isLocked) {
  _lockedX = isLocked && !_isScrollLocked && _table ? _table->offset().x : 0;
  _isScrollLocked = isLocked;
}

}  // namespace client
