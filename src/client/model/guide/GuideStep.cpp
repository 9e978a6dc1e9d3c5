/*
 * Reads a step's optional skip screen and gives the step the id and condition of its guide.
 */
#include "client/model/guide/GuideStep.h"

namespace client {

std::optional<ControllerType> GuideStep::getSkipUiId() const {
  // An unset field would read as its default number, so presence is tested first.
  if (!_row.has_skip_ui_id()) return std::nullopt;
  return static_cast<ControllerType>(_row.skip_ui_id());
}

void GuideStep::joinGuide(const cfg::GuideConfig& guide) {
  _guideId = guide.id();
  _type = GuideConfig::GuideType{guide.condition_type()};
  _typeValue = guide.value();
}

}  // namespace client
