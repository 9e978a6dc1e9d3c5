#pragma once

#include <map>

#include "engine/widget/ScrollView.h"
#include "engine/widget/TableCell.h"

namespace engine {

// What a table shows. Indices count from 0.
struct TableSource {
  std::function<int()> count;
  // A side of 0 is the table's own.
  Size cellSize;
  // In place of `cellSize`, for cells that differ.
  std::function<Size(int index)> sizeOf;
  // The cell may come with the children that it had for another index: `reuse` them, or remove them.
  std::function<void(TableCell& cell, int index)> fill;
};

// A scrolling list, vertical or horizontal, in which only the cells in view exist.
class TableView : public ScrollView {
public:
  enum class FillOrder { TopDown, BottomUp };

  explicit TableView(Size size, Direction direction = Direction::Vertical,
                     FillOrder order = FillOrder::TopDown);

  // Loads the table and scrolls to its start. The source is asked only while its owner lives.
  void setSource(const base::Owner* owner, TableSource source);
  // Counts, measures and fills anew, keeping the distance scrolled from the start.
  void reloadData();
  // Fills one cell anew, if it is in view.
  void updateCell(int index);

  int cellCount() const { return static_cast<int>(_starts.size()) - 1; }
  // Null while that cell is out of view.
  TableCell* cellAt(int index) const;
  // Brings the cell to the start of the window, or as near as it gets.
  void scrollToCell(int index);
  // Where the latest touch began, on the screen.
  Vec2 touchStart() const { return _touchStart; }

  // A tap that did not scroll; after `cellUnhighlighted`.
  base::Signal<TableCell&> cellTouched;
  base::Signal<TableCell&> cellHighlighted;
  base::Signal<TableCell&> cellUnhighlighted;

protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled() override;
  void onScroll() override { updateCellsInView(); }
  void onResize() override { reloadData(); }
  bool startsAtTop() const override { return _order == FillOrder::TopDown; }

private:
  using CellPtr = std::shared_ptr<TableCell>;

  bool isVertical() const { return direction() != Direction::Horizontal; }
  float along(Size size) const { return isVertical() ? size.height : size.width; }
  // From the start of the list to the start of the window.
  float scrolledDistance() const;
  void scrollToDistance(float distance);
  int indexAt(float distance) const;
  void measure();
  void updateCellsInView();
  void recycleOutside(int first, int last);
  void fill(const CellPtr& cell, int index);
  CellPtr unhighlight();

  FillOrder _order;
  base::Lifetime _sourceOwner;
  TableSource _source;
  std::vector<Size> _sizes;
  // Each cell's distance from the start of the list, and then the list's length.
  std::vector<float> _starts{0};
  std::map<int, CellPtr> _cells;
  std::vector<CellPtr> _spareCells;
  CellPtr _highlighted;
  // As it was when the cells were measured.
  float _windowLength = 0;
  Vec2 _touchStart;
  bool _isReloading = false;
};

}  // namespace engine
