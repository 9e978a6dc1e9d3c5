/*
 * Keeps a list of drops and shows it as a horizontal table, one icon to a cell. The table reads
 * the stored list through callbacks, so the list is replaced before each reload. With tips on, a
 * touched cell opens the tooltip of the drop at its index.
 */
#include "client/view/component/card/DropRow.h"

#include "client/view/component/card/DropItemView.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/tips/TipsInfo.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr float kGap = 10;

}  // namespace

DropRow::DropRow(Size size, Options options)
    : Node(size), _cellWidth(options.cellWidth), _table(add<TableView>(size, Direction::Horizontal)) {
  _table->setName("drops");
  _table->setTouchPriority(options.touchPriority);
  const auto fill = [this](TableCell& cell, int index) {
    cell.removeAllChildren();
    Node* icon = cell.add<DropItemView>(_drops[index].configId, _drops[index].count);
    // Leaves 10 points of the cell's width free around the icon: a cell 105 wide gives (105 - 10)
    // / 95 = 1, the full size.
    icon->setScale((_cellWidth - kGap) / kItemIconSide);
    icon->setPosition(cell.size().center());
  };
  _table->setSource(this, {.count = [this] { return static_cast<int>(_drops.size()); },
                           .cellSize = {_cellWidth, size.height},
                           .fill = fill});
  if (options.showsTips)
    _table->cellTouched.connect(this, [this](TableCell& cell) { showTip(cell.index()); });
}

void DropRow::show(std::vector<Drop> drops) {
  _drops = std::move(drops);
  _table->reloadData();
  _table->scrollToStart();
}

void DropRow::show(const std::vector<int>& configIds) {
  std::vector<Drop> drops;
  for (const int id : configIds) drops.push_back({.configId = id});
  show(std::move(drops));
}

void DropRow::showTip(int index) {
  // The middle of the cell, moved by the scroll offset: with an offset of 0, cell 2 at width 100
  // gives 2.5 * 100 = 250.
  const float x = _table->offset().x + (index + 0.5f) * _cellWidth;
  TipsInfo::showTip(this, _drops[index].configId, {.offset = Vec2(x, size().height)});
}

}  // namespace client
