#pragma once

#include <optional>

#include "base/Owner.h"
#include "base/Service.h"
#include "client/common/ControllerType.h"
#include "client/model/guide/GuideInfo.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Node;
}

namespace client {

class GuideStepLayer;

// What a run of the guide came to.
struct GuideRun {
  bool isShown = false;
  GuideStepPtr step;  // The step that was current. Null when the guide is held off, or has none.
};

// The home screen's controller, which brings a building into view before a step points at it.
class GuidedCity {
public:
  virtual void scrollToMenu(int componentId) = 0;

protected:
  ~GuidedCity() = default;
};

// Shows the guide's current step when it belongs to the screen. A step is passed the moment it is shown.
class GuideManager : public base::Service<GuideManager>, public base::Owner {
public:
  GuideManager();

  GuideRun run(std::optional<ControllerType> screen);

  // Takes the place of the layer on screen without moving the guide on, as a stage's own step does.
  static GuideStepLayer& showLayer(const GuideStep& step, engine::Rect hole = {});

private:
  // A tap on a guide layer runs the guide, and so may the button under it. That must not cost a step.
  struct Tap {
    ControllerType screen;
    GuideStepPtr shownStep;
  };

  void noteTap();

  std::optional<Tap> _tap;
  bool _isRunning = false;
};

// Runs the guide. Given a screen family, only while that is the current one.
inline GuideRun _executeNewBird(std::optional<ControllerType> screen = {}) {
  return GuideManager::Instance().run(screen);
}

// Offers a node to the guide's steps, for as long as the screen family stays current. The id is
// 1000 x (100 + controller type) + a serial.
void _registNewBirdComponent(int componentId, engine::Node* node, std::optional<ControllerType> screen = {});

}  // namespace client
