#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/Service.h"
#include "base/Weak.h"
#include "client/common/ControllerType.h"
#include "client/model/guide/GuideInfo.h"

namespace engine {
class Node;
}

namespace client {

// The layer that shows a step.
class GuideOverlay {
public:
  virtual bool belongsToWeakStep() const = 0;
  virtual void setGuideTouchEnabled(bool isEnabled) = 0;
  // Takes the layer off the screen.
  virtual void dismiss() = 0;

protected:
  ~GuideOverlay() = default;
};

// The new-player guides and the player's place in them. The server keeps one number: the highest finished
// guide.
class Guide : public base::Service<Guide>, public base::Owner {
public:
  // What the guide knows of one family of screens.
  struct Screen {
    std::map<int, base::Weak<engine::Node>> components;
    std::vector<GuideStepPtr> steps;
  };

  Guide();

  // Builds everything anew, with no current guide.
  void reset();
  void setCurGuideInfoById(int savedGuideId);
  // While one is set, the next full state only clears it: a reconnect must not rewind the guide.
  void setGuideStepIdWhenOffLine(GuideStepPtr step) { _offlineStep = std::move(step); }
  const GuideStepPtr& getGuideStepIdWhenOffLine() const { return _offlineStep; }

  // Null when there is none. The pointers hold until the next login.
  const GuideInfo* getCurrentGuideInfo() const { return _current; }
  const GuideInfo* getLastGuideInfo() const { return _last; }
  const GuideInfo* getGuideInfoByGuideId(int guideId) const;
  GuideStepPtr getGuideStepByStepId(int stepId) const;
  const std::vector<GuideInfo>& getGuides() const { return _guides; }

  static bool isMatchConditionByGuideStep(const GuideStep& step);
  void goNextStep();
  void jumpToNextGuideInfo();
  void sendGuideId2Server();

  const Screen& getGuideManagerTable(ControllerType screen) const {
    return _screens.at(static_cast<size_t>(screen));
  }
  void registComponent(int componentId, base::Weak<engine::Node> node, ControllerType screen);
  void unregistAllComponent(ControllerType screen);

  GuideOverlay* getGuideLayer() const { return _layer.get(); }
  void setGuideLayer(base::Weak<GuideOverlay> layer) { _layer = std::move(layer); }
  void removeGuideLayer();
  // Absent until it is first set. While it is false no step is shown.
  std::optional<bool> getGuideLayerTouchEnabled() const { return _isTouchEnabled; }
  void setGuideLayerTouchEnabled(bool isEnabled);

private:
  void buildSteps();
  void buildGuides();
  GuideInfo* firstUnfinished();

  std::vector<Screen> _screens;
  std::map<int, std::shared_ptr<GuideStep>> _steps;
  std::vector<GuideInfo> _guides;
  GuideInfo* _current = nullptr;
  const GuideInfo* _last = nullptr;
  GuideStepPtr _offlineStep;
  base::Weak<GuideOverlay> _layer;
  std::optional<bool> _isTouchEnabled;
};

}  // namespace client
