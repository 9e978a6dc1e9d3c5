#pragma once

#include "client/view/component/frames/TabMenu.h"

namespace client {

// A tab menu of any size on a background of its own, for popups and panels. It is placed by its lower left
// corner, and each arrow takes 32 points of its width.
class TabControlEx : public TabMenu {
public:
  static constexpr engine::Size kDefaultSize{630, 74};
  static constexpr int kDefaultPriority = -200;

  explicit TabControlEx(engine::Size size = kDefaultSize, float cellWidth = kCellWidth,
                        int touchPriority = kDefaultPriority);

  void setBgVisible(bool visible) { _background->setVisible(visible); }

private:
  void loadTable() override;
  float raiseOf(engine::Size picture) const override;

  engine::Node* _background = nullptr;
  float _cellWidth;
  int _touchPriority;
};

}  // namespace client
