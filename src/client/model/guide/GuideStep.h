#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/common/ControllerType.h"
#include "client/model/guide/GuideConfig.h"
#include "config/guide.pb.h"
#include "schema/AllConfig.h"

namespace client {

// One step of a guide: a thing to point at, and what to say about it.
class GuideStep {
public:
  explicit GuideStep(const cfg::CourseConfig& row) : _row(row) {}

  int getStepId() const { return _row.id(); }
  const std::string& getDesc() const { return _row.desciption(); }
  const std::string& getTips() const { return _row.desciption2(); }
  GuideConfig::GuideEffectType getEffectType() const { return GuideConfig::GuideEffectType{_row.effect()}; }
  GuideConfig::FrameType getFrameType() const { return GuideConfig::FrameType{_row.frame_type()}; }
  // A weak step's mask goes as soon as the player's tap is reported.
  bool getIsWeakStep() const { return _row.is_weak() > 0; }

  int getPopIcon() const { return _row.newsystem_icon(); }
  const std::string& getPopTitle() const { return _row.newsystem_title(); }
  const std::string& getPopContent() const { return _row.newsystem_text(); }
  int getPopCloseType() const { return _row.newsystem_jump(); }

  int getComponentId() const { return _row.component_id(); }
  GuideConfig::RangeType getRangeType() const { return GuideConfig::RangeType{_row.range_type()}; }
  int getGlobalRangeId() const { return _row.global_range_id(); }
  // Each is empty or holds two numbers.
  const auto& getTouchSize() const { return _row.touch_size(); }
  const auto& getRangePosOffset() const { return _row.range_pos_offset(); }

  // The screen on which the step is passed without being shown.
  std::optional<ControllerType> getSkipUiId() const;

  // These are of the guide that lists the step. A stage's step belongs to none, and its condition never
  // holds.
  void joinGuide(const cfg::GuideConfig& guide);
  int getGuideId() const { return _guideId; }
  GuideConfig::GuideType getType() const { return _type; }
  int getTypeValue() const { return _typeValue; }

private:
  cfg::CourseConfig _row;
  int _guideId = 0;
  GuideConfig::GuideType _type = GuideConfig::GuideType::EnterStage;
  int _typeValue = 0;
};

}  // namespace client
