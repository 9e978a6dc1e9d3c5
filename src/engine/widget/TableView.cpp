/*
 * Keeps cells only for the stretch of the list that is in the window. measure() turns the source's
 * sizes into start distances, by which cells are then found and placed. A scroll reaches
 * updateCellsInView() through onScroll(); it moves cells that left the window to the spare ones
 * and fills one for each index that lacks it. The source and the listeners may call back into the
 * table, so cells are held by shared pointers and looked up anew after a fill.
 */
#include "engine/widget/TableView.h"

#include <algorithm>

#include "base/Errors.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {
namespace {

// A touch on a list that runs faster than this only stops it.
constexpr float kFlingSpeed = 120;
constexpr float kRoundingSlack = 0.01f;

}  // namespace

TableView::TableView(Size size, Direction direction, FillOrder order)
    : ScrollView(size, direction), _order(order) {
  // The base constructor could not use this class's fill order, so the start is found again here.
  measure();
  scrollToStart();
}

void TableView::setSource(const base::Owner* owner, TableSource source) {
  // Cells of the former source may hold anything.
  recycleOutside(0, -1);
  _spareCells.clear();
  _sourceOwner = owner->lifetime();
  _source = std::move(source);
  measure();
  scrollToStart();
  // Needed when the offset came out the same, as onScroll() is not called then.
  updateCellsInView();
}

void TableView::reloadData() {
  // Read before measuring: top-down, an offset of -500 in a list of 1000 and a window of 400 is a
  // distance of 100, and if the list grows to 1200 the offset becomes -700 to keep it.
  const float distance = scrolledDistance();
  measure();
  _isReloading = true;
  scrollToDistance(distance);
  _isReloading = false;

  const auto stale = _cells;
  updateCellsInView();
  // Cells that were added just now are already filled, and one that has left its index meanwhile
  // is skipped.
  for (const auto& [index, cell] : stale) {
    if (cellAt(index) == cell.get()) fill(cell, index);
  }
}

void TableView::measure() {
  const int count = _sourceOwner.expired() ? 0 : _source.count();
  _sizes.clear();
  _starts = {0};
  for (int index = 0; index < count; ++index) {
    const Size given = _source.sizeOf ? _source.sizeOf(index) : _source.cellSize;
    _sizes.emplace_back(given.width > 0 ? given.width : size().width,
                        given.height > 0 ? given.height : size().height);
    _starts.push_back(_starts.back() + along(_sizes.back()));
  }
  container().setSize(isVertical() ? Size(size().width, _starts.back())
                                   : Size(_starts.back(), size().height));
  // Set only here, so that reloadData() after a resize still reads the distance with the former
  // length.
  _windowLength = along(size());
}

void TableView::updateCell(int index) {
  if (const auto found = _cells.find(index); found != _cells.end()) fill(CellPtr(found->second), index);
}

TableCell* TableView::cellAt(int index) const {
  const auto found = _cells.find(index);
  return found == _cells.end() ? nullptr : found->second.get();
}

void TableView::scrollToCell(int index) { scrollToDistance(_starts[std::clamp(index, 0, cellCount())]); }

float TableView::scrolledDistance() const {
  if (!isVertical()) return -offset().x;
  return startsAtTop() ? offset().y + container().size().height - _windowLength : -offset().y;
}

void TableView::scrollToDistance(float distance) {
  if (!isVertical()) return setOffset({-distance, offset().y});
  setOffset({offset().x, startsAtTop() ? minOffset().y + distance : -distance});
}

int TableView::indexAt(float distance) const {
  // With starts 0, 50 and 100, a distance of 50 gives 1 and 49 gives 0. Before the list it gives
  // -1, and from its end on the cell count, so callers must allow for both.
  return static_cast<int>(std::ranges::upper_bound(_starts, distance) - _starts.begin()) - 1;
}

void TableView::updateCellsInView() {
  if (_isReloading) return;
  // A fill may scroll or reload the table, so the range is taken afresh for every cell.
  for (;;) {
    const float distance = scrolledDistance();
    // The slack leaves out a cell that merely touches the window's edge.
    const int first = std::max(indexAt(distance + kRoundingSlack), 0);
    const int last = std::min(indexAt(distance + _windowLength - kRoundingSlack), cellCount() - 1);
    recycleOutside(first, last);
    int index = first;
    while (index <= last && _cells.contains(index)) ++index;
    if (index > last) return;

    if (_spareCells.empty()) _spareCells.push_back(make<TableCell>());
    const CellPtr cell = _cells[index] = std::move(_spareCells.back());
    _spareCells.pop_back();
    fill(cell, index);
    if (cellAt(index) == cell.get()) container().addChild(cell);
  }
}

void TableView::recycleOutside(int first, int last) {
  const auto isOutside = [&](int index) { return index < first || index > last; };
  if (_highlighted && isOutside(_highlighted->index())) unhighlight();
  for (const auto& [index, cell] : std::map(_cells)) {
    if (!isOutside(index) || _cells.erase(index) == 0) continue;
    cell->detach();
    _spareCells.push_back(cell);
  }
}

void TableView::fill(const CellPtr& cell, int index) {
  const float start = _starts[index];
  cell->_index = index;
  cell->setSize(_sizes[index]);
  // With starts 0, 50 and 120, the first top-down cell lies at y 70 and reaches the top at 120.
  cell->setPosition(!isVertical() ? Vec2(start, 0)
                                  : Vec2(0, startsAtTop() ? _starts.back() - _starts[index + 1] : start));
  if (!_sourceOwner.expired()) base::guarded([&] { _source.fill(*cell, index); });
}

bool TableView::onTouchBegan(const Touch& touch) {
  // The speed is read before the base class zeroes the velocity.
  const bool isForCell = speed() < kFlingSpeed && !TouchDispatcher::Instance().swallower();
  _touchStart = touch.location;
  ScrollView::onTouchBegan(touch);
  if (!isForCell) return true;

  const Vec2 point = container().toLocal(touch.location);
  const float distance = !isVertical() ? point.x : startsAtTop() ? _starts.back() - point.y : point.y;
  if (const auto found = _cells.find(indexAt(distance)); found != _cells.end()) {
    _highlighted = found->second;
    cellHighlighted.emit(*found->second);
  }
  return true;
}

void TableView::onTouchMoved(const Touch& touch) {
  if (!touch.isTap()) unhighlight();
  ScrollView::onTouchMoved(touch);
}

void TableView::onTouchEnded(const Touch& touch) {
  ScrollView::onTouchEnded(touch);
  if (const CellPtr cell = unhighlight()) cellTouched.emit(*cell);
}

void TableView::onTouchCancelled() {
  ScrollView::onTouchCancelled();
  unhighlight();
}

TableView::CellPtr TableView::unhighlight() {
  // Cleared before the signal, so that a listener which scrolls the cell away does not set it off
  // again.
  CellPtr cell = std::exchange(_highlighted, nullptr);
  if (cell) cellUnhighlighted.emit(*cell);
  return cell;
}

}  // namespace engine
