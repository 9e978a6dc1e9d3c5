/*
 * Builds a guide from its config row and advances it step by step.
 */
#include "client/model/guide/GuideInfo.h"

#include "config/guide.pb.h"

namespace client {

GuideInfo::GuideInfo(const cfg::GuideConfig& row, std::vector<GuideStepPtr> steps)
    : _id(row.id()),
      _conditionType(GuideConfig::GuideType{row.condition_type()}),
      _conditionValue(row.value()),
      _closeState(row.close()),
      _steps(std::move(steps)) {}

void GuideInfo::goNextStep() {
  // Adding to the index rather than subtracting from the size keeps an empty list from wrapping
  // round; its first pass finishes the guide.
  if (_index + 1 < _steps.size()) {
    ++_index;
  } else {
    _isFinished = true;
  }
}

}  // namespace client
