/*
 * Shows rewards in a horizontal table whose cells are filled on demand from the strip's own copy
 * of the list. The constructor derives the table's width from the number of rewards, and both
 * showIn forms put a new strip into a container under a fixed tag. A touched cell leads to
 * showTip, which turns its index back into a place on the strip.
 */
#include "client/view/component/controls/RewardStrip.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/model/hub/RewardEntry.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/tips/TipsInfo.h"
#include "engine/draw/Sprite.h"
#include "engine/widget/TableView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kStripTag = 126;
constexpr float kTipLift = 10;
constexpr float kBarePictureSide = 60;
constexpr int kGrades = 5;

// A resource that comes as a small, bare picture is set on the tile of its grade, to weigh as much as its
// framed neighbours; on an empty slot it would look like a cell that holds nothing.
NodePtr iconOf(const GainedItem& reward) {
  const NodePtr icon = getItemSprite(reward);
  // The picture is taken as the icon's first child, so an icon without children has to leave here.
  if (std::holds_alternative<std::monostate>(reward.iconId) || icon->children().empty()) return icon;
  Node& picture = *icon->children().front();
  // A width of 40 is scaled by 1.5 to reach 60, and pictures of 60 or more stay as they are. The
  // test for zero guards the division.
  if (const float width = picture.size().width; width > 0 && width < kBarePictureSide) {
    picture.setScale(kBarePictureSide / width);
    const auto grade = resourceGradeOf(reward.iconId);
    // Grades are limited to the tiles from 1 to 5, so 7 takes the fifth; without a grade the empty
    // tile is used. The order of -1 puts the tile behind the picture.
    icon->addChild(make<Sprite>(grade ? fmt::format("#tile_{}.png", std::clamp(*grade, 1, kGrades))
                                      : std::string("#tile_empty.png")),
                   -1);
  }
  return icon;
}

}  // namespace

RewardStrip::RewardStrip(Size size, GainedItems rewards, int touchPriority, std::optional<Cells> cells)
    : Node(size), _rewards(std::move(rewards)), _cells(cells.value_or(Cells{size.width / kCellsInView})) {
  const int count = static_cast<int>(_rewards.size());
  // In a strip 400 wide with cells of 100, two rewards give a table of 200, which is then centred
  // at x 100. Six would need 600 but get 400, and scroll.
  const float width = std::min(_cells.width * count, size.width);
  _table = add<TableView>(Size(width, size.height), Direction::Horizontal);
  _table->setName("rewards");
  if (!cells) _table->setPositionX((size.width - width) / 2);
  // A row that does not fill the strip has nothing to scroll to, so it does not bounce.
  _table->setBounce(width >= size.width);
  _table->setTouchPriority(touchPriority);
  _table->setSource(this, {.count = [count] { return count; },
                           .cellSize = {_cells.width, size.height},
                           .fill =
                               [this](TableCell& cell, int index) {
                                 // The table hands back used cells, which still hold the icon of
                                 // another index.
                                 cell.removeAllChildren();
                                 Node* icon = cell.addChild(iconOf(_rewards[index]));
                                 icon->setPosition(cell.size().center());
                                 icon->setScale(_cells.iconScale);
                               }});
  _table->cellTouched.connect(this, [this](TableCell& cell) { showTip(cell.index()); });
}

RewardStrip& RewardStrip::showIn(Node& container, const GainedItems& rewards, int touchPriority,
                                 Node* arrow) {
  if (arrow) arrow->setVisible(rewards.size() >= kCellsInView);
  container.removeChildByTag(kStripTag);
  // The strip belongs to the container, so the reference holds until the next showIn for that
  // container removes it.
  return *container.addChild(make<RewardStrip>(container.size(), rewards, touchPriority), 0, kStripTag);
}

RewardStrip& RewardStrip::showIn(Node& container, const RewardList& rewards, int touchPriority, Cells cells) {
  GainedItems items;
  for (const Reward& reward : rewards) items.push_back(GainedItem::from(reward));
  // Both forms use the same tag, so either one replaces a strip made by the other.
  container.removeChildByTag(kStripTag);
  return *container.addChild(make<RewardStrip>(container.size(), std::move(items), touchPriority, cells), 0,
                             kStripTag);
}

void RewardStrip::showTip(int index) {
  // The middle of the cell, moved by the scrolling: with cells of 100, the table at 0 and an
  // offset of -150, index 2 gives 250 - 150 = 100.
  const float x = _table->position().x + _table->offset().x + (index + 0.5f) * _cells.width;
  TipsInfo::showTip(this, _rewards[index].configId, {.offset = Vec2(x, size().height + kTipLift)});
}

}  // namespace client
