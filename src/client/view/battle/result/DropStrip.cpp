/*
 * Lays a fight's drops out as a horizontal row of square cells, filled on demand from one stored
 * list. The count, the fill and the tap read that list by index, so a new list has to be followed
 * by a reload, as in show.
 */
#include "client/view/battle/result/DropStrip.h"

#include "client/view/component/card/DropItemView.h"
#include "client/view/component/tips/TipsInfo.h"

namespace client {
using namespace engine;
namespace {

constexpr float kCellSide = 75;
// 435 / 75 is 5.8, so five whole cells and most of a sixth fit in view.
constexpr Size kStripSize{435, kCellSide};
constexpr Vec2 kStripPosition{-195, -40};
constexpr int kPriority = -128;
constexpr float kIconScale = 0.75f;
constexpr Vec2 kTipOffset{45, 100};

}  // namespace

DropStrip::DropStrip() : TableView(kStripSize, Direction::Horizontal) {
  setName("drops");
  setPosition(kStripPosition);
  setTouchPriority(kPriority);
  setSource(this, {.count = [this] { return static_cast<int>(_drops.size()); },
                   .cellSize = {kCellSide, kCellSide},
                   .fill = [this](TableCell& cell, int index) { fillCell(cell, index); }});
  cellTouched.connect(this, [this](TableCell& cell) {
    TipsInfo::showTip(&cell, _drops[cell.index()].configId, {.offset = kTipOffset});
  });
}

void DropStrip::show(std::vector<FightDrops::Drop> drops) {
  _drops = std::move(drops);
  reloadData();
}

Node* DropStrip::firstIcon() const {
  const TableCell* cell = cellAt(0);
  return cell ? cell->content<DropItemView>() : nullptr;
}

void DropStrip::fillCell(TableCell& cell, int index) const {
  // An icon left by an earlier fill has to go first, or two would be stacked.
  cell.removeAllChildren();
  auto* icon = cell.add<DropItemView>(_drops[index].configId, _drops[index].count);
  icon->setPosition(kCellSide / 2, kCellSide / 2);
  icon->setScale(kIconScale);
}

}  // namespace client
