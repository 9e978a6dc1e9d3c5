#pragma once

#include <optional>

#include "client/model/scenario/StageCheckPoint.h"

namespace engine {
class ScrollView;
}

namespace client {

// A screen that shows a chapter's map, as the map and its flags see it.
class ChapterMapHost {
public:
  // It scrolls sideways, and holds the map.
  virtual engine::ScrollView& getScrollView() const = 0;
  // Opens the stage popup. Without a difficulty the popup chooses one.
  virtual void popCheckPoint(const CheckPointPtr& checkPoint, std::optional<int> difficulty) = 0;

protected:
  ~ChapterMapHost() = default;
};

}  // namespace client
