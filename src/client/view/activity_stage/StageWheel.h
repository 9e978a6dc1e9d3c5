#pragma once

#include <vector>

#include "client/model/activity_stage/ActivityStageCheckPoint.h"
#include "engine/scene/Node.h"

namespace engine {
struct Touch;
}

namespace client {

// The week's check points on a wheel that a finger turns; the one at the top is chosen. Its origin is the
// hub.
class StageWheel : public engine::Node {
public:
  StageWheel(std::vector<ActivityCheckPointPtr> checkPoints, double angle);

  double getAngle() const { return _angle; }

  // The wheel was released, and this check point comes to the top.
  base::Signal<const ActivityCheckPointPtr&> chosen;

private:
  const ActivityCheckPointPtr& checkPointIn(int slot) const {
    return _checkPoints[slot % _checkPoints.size()];
  }
  engine::NodePtr buildStageTypeIcon(int slot) const;
  void placeSlots();

  bool onTouchBegan(const engine::Touch& touch);
  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded(const engine::Touch& touch);
  std::optional<int> tappedSlot(const engine::Touch& touch) const;
  void settle();

  std::vector<ActivityCheckPointPtr> _checkPoints;
  std::vector<engine::Node*> _slots;
  engine::Node* _glow = nullptr;
  double _angle;
  double _angleAtTouch = 0;
  float _lastX = 0;
  bool _isSnapping = false;
};

}  // namespace client
