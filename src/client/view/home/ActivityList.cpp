/*
 * Shows the entries on offer as a table that folds and unfolds beneath its toggle. showActMenuList
 * takes a fresh snapshot of the entries and rebuilds the table at full height; toggle flips the
 * open flag kept in Home, and a timer then runs foldOn each frame until the height matches that
 * flag. The table's callbacks reach the entries by cell index, so entries and table have to be
 * replaced together.
 */
#include "client/view/home/ActivityList.h"

#include <algorithm>

#include "base/Log.h"
#include "client/model/guide/Guide.h"
#include "client/model/home/Home.h"
#include "client/view/component/tips/TipPic.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layout.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kActMenuPriority = -130;
constexpr int kBackgroundPriority = -129;
constexpr float kCellHeight = 95;
constexpr int kMostCellsShown = 5;
constexpr float kFoldStep = 30;  // Also what is left of the list when it is folded.
constexpr float kToggleRoom = 40;
constexpr float kBackgroundExtra = 50;
constexpr Vec2 kDotPlace{30, 28};
constexpr float kPressedScale = 1.1f;

bool isOpen() { return Home::Instance().getIsHomeActListVisible(); }

}  // namespace

// The entries are fetched here already, so that hasTip can answer before the table is first built.
ActivityList::ActivityList(Layout& layout, Node& home)
    : _home(home),
      _toggle(layout.get("node_actlist")),
      _arrowUp(layout.get("sprite_actArrowUp")),
      _panel(layout.get("node_tbview")),
      _background(layout.get("sprite9_btnListBg")),
      _container(layout.get("node_actListContainer")),
      _entries(getValidActItems()) {
  _arrowUp.setVisible(isOpen());
  // While open, the background swallows touches that land on it, so a tap beside a button does not
  // reach what lies behind; folded, it lets them pass.
  listenToTouches(_container,
                  {.priority = kBackgroundPriority, .swallows = true, .began = [this](const Touch& touch) {
                     return isOpen() && isHit(_background, touch.location);
                   }});
}

// Three entries give 3 * 95 + 30 = 315; eight are cut to five, 5 * 95 + 30 = 505, and the rest is
// reached by scrolling.
float ActivityList::fullHeight() const {
  return std::min<int>(kMostCellsShown, std::ssize(_entries)) * kCellHeight + kFoldStep;
}

void ActivityList::showActMenuList() {
  // A running fold is stopped first, as it would go on resizing the table that is about to be
  // replaced.
  _folding.cancel();
  _entries = getValidActItems();
  _toggle.setVisible(!_entries.empty());
  _container.removeAllChildren();
  _container.setSize({_container.size().width, fullHeight()});
  // Moves down as the list grows, which holds the top edge in place: with three entries the bottom
  // is at -355 and the top at -355 + 315 = -40.
  _container.setPositionY(-fullHeight() - kToggleRoom);
  buildTable(_container.size());
  setHeight(fullHeight());
  _panel.setVisible(!_entries.empty() && isOpen() && !Guide::Instance().getGuideLayer());
}

void ActivityList::buildTable(Size size) {
  _table = _container.add<TableView>(size);
  _table->setTouchPriority(kActMenuPriority);
  _table->setSource(this, {.count = [this] { return static_cast<int>(_entries.size()); },
                           .cellSize = {size.width, kCellHeight},
                           .fill = [this](TableCell& cell, int index) { fillCell(cell, index); }});
  _table->cellHighlighted.connect(this, [this](TableCell& cell) { showPressed(cell, true); });
  _table->cellUnhighlighted.connect(this, [this](TableCell& cell) { showPressed(cell, false); });
  _table->cellTouched.connect(this, [this](TableCell& cell) {
    if (isOpen()) _entries.at(cell.index()).open(_home);
  });
}

void ActivityList::fillCell(TableCell& cell, int index) const {
  const ActivityEntry& entry = _entries.at(index);
  const Vec2 centre{_container.size().width / 2, kCellHeight / 2};
  // Cells are reused, so the old picture and dot go first. The new sprite bears the entry's name,
  // by which showPressed finds it.
  cell.removeAllChildren();
  Sprite* picture = cell.add<Sprite>(entry.picture);
  picture->setName(entry.name);
  picture->setPosition(centre);
  if (entry.hasTip()) cell.add<TipPic>()->setPosition(centre + kDotPlace);
}

void ActivityList::showPressed(TableCell& cell, bool isPressed) const {
  if (!cell.isOnStage()) return;
  const ActivityEntry& entry = _entries.at(cell.index());
  Sprite* picture = cell.find<Sprite>(entry.name);
  picture->setFrame(isPressed ? entry.pressedPicture : entry.picture);
  picture->setScale(isPressed ? kPressedScale : 1);
}

void ActivityList::toggle() {
  // Nothing to fold before showActMenuList has built the table.
  if (!_table) return;
  Home::Instance().setIsHomeActListVisible(!isOpen());
  base::log::info("The event list {}", isOpen() ? "unfolds" : "folds");
  _arrowUp.setVisible(isOpen());
  // A tap in mid-fold drops the old timer, and the new one turns back from the height reached.
  _folding.cancel();
  _folding = _container.scheduleEachFrame([this] { foldOn(); });
}

// Moves one step of 30 towards the state in Home. With three entries, unfolding goes from 30 to
// 300 in nine frames and the tenth sets 315; folding goes from 315 down to 15 in ten, and the next
// sets 30 and hides the panel.
void ActivityList::foldOn() {
  const float height = _table->size().height;
  const bool isDone = isOpen() ? height > fullHeight() - kFoldStep : height < kFoldStep;
  if (isOpen()) {
    setHeight(isDone ? fullHeight() : height + kFoldStep);
  } else {
    setHeight(isDone ? kFoldStep : height - kFoldStep);
  }
  // Shown from the first frame of unfolding, but hidden only once folding is done, so that both
  // movements can be seen.
  if (isOpen() || isDone) _panel.setVisible(isOpen());
  if (isDone) _folding.cancel();
}

void ActivityList::setHeight(float height) {
  const float width = _container.size().width;
  _table->setSize({width, height});
  // Keeps the top edge still while the height changes: at 105 of 315 the table sits at 210, and
  // its top stays at 315.
  _table->setPositionY(fullHeight() - height);
  _background.setSize({width, height + kBackgroundExtra});
}

bool ActivityList::hasTip() const {
  return std::ranges::any_of(_entries, [](const ActivityEntry& entry) { return entry.hasTip(); });
}

void ActivityList::redrawTips() {
  // Reloading runs fillCell again, which asks for the tips anew; a folded list is left as it is.
  if (_table && isOpen()) _table->reloadData();
}

}  // namespace client
