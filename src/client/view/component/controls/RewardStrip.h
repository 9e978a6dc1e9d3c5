#pragma once

#include <optional>

#include "client/model/item/Reward.h"
#include "engine/scene/Node.h"

namespace engine {
class TableView;
}

namespace client {

// A row of reward icons, four to its width, that scrolls sideways; fewer are centred. A tap shows the
// tooltip. It is placed by its lower left corner.
class RewardStrip : public engine::Node {
public:
  static constexpr int kCellsInView = 4;

  // In place of the four centred ones: cells of this width, from the left.
  struct Cells {
    float width = 0;
    float iconScale = 1;
  };

  RewardStrip(engine::Size size, GainedItems rewards, int touchPriority, std::optional<Cells> cells = {});

  // Replaces the container's strip, if it has one. The arrow, which hints at scrolling, shows with a full
  // row.
  static RewardStrip& showIn(engine::Node& container, const GainedItems& rewards, int touchPriority,
                             engine::Node* arrow = nullptr);
  static RewardStrip& showIn(engine::Node& container, const RewardList& rewards, int touchPriority,
                             Cells cells);

private:
  void showTip(int index);

  GainedItems _rewards;
  Cells _cells;
  engine::TableView* _table;
};

}  // namespace client
