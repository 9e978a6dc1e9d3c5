#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Layout;
}

namespace client {

class ActivityList;

// The red dots on the home screen's buildings and icons. They are asked of the models at each redraw.
class HomeDots : public base::Owner {
public:
  HomeDots(engine::Layout& layout, ActivityList& activities) : _layout(layout), _activities(activities) {}

  void redraw();

private:
  // Without a picture, the anchor only loses its badge.
  void show(const char* anchorName, const char* picture);
  void redrawBossDot();

  engine::Layout& _layout;
  ActivityList& _activities;
  engine::Timer _bossCoolDown;
};

}  // namespace client
