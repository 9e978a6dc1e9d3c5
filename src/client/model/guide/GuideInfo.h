#pragma once

#include <memory>
#include <vector>

#include "client/model/guide/GuideConfig.h"
#include "schema/AllConfig.h"

namespace client {

class GuideStep;

// Steps are shared, since a layer on screen may outlive the building of the guides at a login.
using GuideStepPtr = std::shared_ptr<const GuideStep>;

// One guide: a series of steps, and how far the player has come in it.
class GuideInfo {
public:
  // Saved each time a step is passed, or once the guide is finished.
  static constexpr int kCloseAtOnce = 1;
  static constexpr int kCloseWhenFinished = 0;

  GuideInfo(const cfg::GuideConfig& row, std::vector<GuideStepPtr> steps);

  int getGuideId() const { return _id; }
  GuideConfig::GuideType getConditionType() const { return _conditionType; }
  int getConditionValue() const { return _conditionValue; }
  int getCloseState() const { return _closeState; }
  const std::vector<GuideStepPtr>& getGuideSteps() const { return _steps; }

  // Counts from 0.
  size_t getCurrentStepIdex() const { return _index; }
  GuideStepPtr getCurrentStep() const { return _index < _steps.size() ? _steps[_index] : nullptr; }
  void goToLastStep() { _index = _steps.empty() ? 0 : _steps.size() - 1; }
  // Passing the last step finishes the guide, which stays on that step.
  void goNextStep();

  bool getIsFinished() const { return _isFinished; }
  void setIsFinished(bool isFinished) { _isFinished = isFinished; }

private:
  int _id;
  GuideConfig::GuideType _conditionType;
  int _conditionValue;
  int _closeState;
  std::vector<GuideStepPtr> _steps;
  size_t _index = 0;
  bool _isFinished = false;
};

}  // namespace client
