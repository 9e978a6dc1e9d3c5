#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/model/scenario/ScenarioStage.h"

namespace client {

// Four stages that open together, on certain weekdays and between two times of the server's day.
class ActivityStageCheckPoint {
public:
  explicit ActivityStageCheckPoint(int rowId) : _index(rowId) {}

  // The seconds until a stage may be entered again. Midnight ends any cooldown.
  static int64_t getCooldownLeft(const ScenarioStage& stage);

  // The row id, which is also the activity id of its stages.
  int getIndex() const { return _index; }
  const std::string& getOpenTimeStr() const;
  int getResouceId() const;
  int getStageNameResId() const;
  // The campaign's present record of the stage, marked with this check point's activity id.
  StagePtr getStageByDiffculty(int difficulty) const;

  bool isInDateRange() const;
  int getRecentValidDayOffset() const;
  // The seconds until it opens; 0 while it is open.
  int64_t getLeftTime() const;
  bool hasStageToChallenge() const;

  std::optional<int> getLastSelectedDifficulty() const { return _lastSelectedDifficulty; }
  void setLastSelectedDifficulty(std::optional<int> difficulty) { _lastSelectedDifficulty = difficulty; }

private:
  const cfg::Activity_stageConfig& row() const;

  int _index;
  std::optional<int> _lastSelectedDifficulty;
};

using ActivityCheckPointPtr = std::shared_ptr<ActivityStageCheckPoint>;

}  // namespace client
