#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class TableView;
}

namespace client {

// A stage's drops in a row that scrolls sideways, from the left.
class DropRow : public engine::Node {
public:
  struct Drop {
    int configId = 0;
    int64_t count = 0;
  };
  struct Options {
    float cellWidth = 0;
    int touchPriority = 0;
    bool showsTips = true;
  };

  DropRow(engine::Size size, Options options);

  void show(std::vector<Drop> drops);
  // Without counts.
  void show(const std::vector<int>& configIds);

private:
  void showTip(int index);

  std::vector<Drop> _drops;
  float _cellWidth;
  engine::TableView* _table;
};

}  // namespace client
