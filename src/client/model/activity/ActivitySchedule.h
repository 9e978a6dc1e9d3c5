#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/Owner.h"
#include "schema/AllConfig.h"
#include "schema/Messages.h"

namespace client {

// The run of an activity that is on. Without one, `leftTime` is -1 and `row` is null.
struct ActivityRun {
  int64_t leftTime = -1;
  const cfg::ActivityConfig* row = nullptr;

  explicit operator bool() const { return leftTime > 0; }
};

// Which activities are running, by their dates and the server's switches, and how far the player has come in
// them.
class ActivitySchedule : public base::Owner {
public:
  using RunKey = std::pair<int, int>;  // The activity id and the run's index.
  using Rows = std::vector<const cfg::ActivityConfig*>;

  // Server wall-clock seconds; -1 where the row gives none.
  struct Period {
    int64_t open = -1;
    int64_t close = -1;
  };

  ActivitySchedule();

  static Period getOpenCloseTime(int dateType, int openDate, int closeDate);
  // Above 0 while the row runs.
  int64_t getActItemLeftTime(const cfg::ActivityConfig& row) const;
  ActivityRun getActivityLeftTime(int activityId) const;
  static int getCurrentActDayIndex(int rowId);
  // The seconds left of the seven-day event.
  int64_t getIsServerOpenActValid(std::optional<int> index = {}) const;

  void initActivityOpenState(const proto::ActivityStateS2C& push);
  bool getActivityOpenState(int activityId, int index = 1) const;
  // Of the run that is on, or else of the first; without an id, of every run.
  int64_t getActProgress(int activityId) const;
  const std::map<RunKey, int64_t>& getActProgress() const { return _progress; }

  // The rows of the list that opens after login, and of the home notice board.
  Rows getActivityPopList() const;
  Rows getHomeActData() const;

private:
  void updateActivityProgress(const proto::ActivityProgressS2C& push);

  std::map<RunKey, int> _openStates;
  std::map<RunKey, int64_t> _progress;
};

}  // namespace client
