#pragma once

#include "client/model/item/Reward.h"
#include "engine/scene/Node.h"

namespace engine {
class TableView;
}

namespace client {

// A row of reward icons, four to its width, that scrolls sideways; fewer are centred. A tap shows the tooltip.
// It is placed by its lower left corner.
class RewardStrip : public engine::Node {
public:
  static constexpr int kCellsInView = 4;

  RewardStrip(engine::Size size, GainedItems rewards, int touchPriority);

  // Replaces the container's strip, if it has one. The arrow, which hints at scrolling, shows with a full row.
  static RewardStrip& showIn(engine::Node& container, const GainedItems& rewards, int touchPriority,
                             engine::Node* arrow = nullptr);

private:
  float cellWidth() const { return size().width / kCellsInView; }
  void showTip(int index);

  GainedItems _rewards;
  engine::TableView* _table;
};

}  // namespace client
