/*
 * Holds the stages of one map flag with a chapter id, an index and an optional position, all given
 * at construction. Apart from the selected stage, which has the only setter, what a caller asks
 * for is read from these or worked out by a const method.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/model/scenario/ScenarioStage.h"

namespace client {

class ScenarioChapter;

// One flag on a chapter's map, with a stage for each of its difficulties.
class StageCheckPoint {
public:
  struct Position {
    int x = 0;
    int y = 0;
  };

  StageCheckPoint(int chapterId, int index, std::optional<Position> position, std::vector<StagePtr> stages)
      : _chapterId(chapterId), _index(index), _position(position), _stages(std::move(stages)) {}

  // From 1.
  int getIndex() const { return _index; }
  // Empty for a flag built without a position, which is not the same as a position of 0, 0.
  const std::optional<Position>& getPosition() const { return _position; }
  std::shared_ptr<ScenarioChapter> getChapter() const;
  // Easiest first.
  const std::vector<StagePtr>& getStages() const { return _stages; }
  // Null when the flag has no stages, so check it before use.
  StagePtr getFirstStage() const { return _stages.empty() ? nullptr : _stages.front(); }
  StageConfig::StageType getStageType() const;
  bool getIsElite() const { return StageConfig::isElite(getStageType()); }
  int getReqLevel() const;

  StageConfig::CheckPointState getState() const;
  // In progress or finished.
  bool isBeaten() const;
  int getGrade() const;
  // One point for each stage: three difficulties give 3, and no stages give 0.
  int getMaxGrade() const { return static_cast<int>(_stages.size()); }

  const StagePtr& getSelectedStage() const { return _selectedStage; }
  void setSelectedStage(StagePtr stage) { _selectedStage = std::move(stage); }

private:
  bool isReached() const;

  int _chapterId;
  int _index;
  std::optional<Position> _position;
  std::vector<StagePtr> _stages;
  // Null until setSelectedStage is first called, and again if it is given null.
  StagePtr _selectedStage;
};

using CheckPointPtr = std::shared_ptr<StageCheckPoint>;

}  // namespace client
