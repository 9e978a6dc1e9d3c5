#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "base/Owner.h"
#include "client/model/Request.h"
#include "schema/AllConfig.h"
#include "schema/Messages.h"

namespace client {

// One goal of the seven-day event.
struct ActivityMission {
  bool isDone() const;
  bool isTaken() const { return award_is_get > 0; }
  bool isDue() const { return isDone() && !isTaken(); }

  const cfg::Mission_InfoConfig& rawData;
  int64_t progress = 0;
  int award_is_get = 0;
};

// The seven-day event: its missions by day and tab, and which half-price offers are bought.
class ActivityMissions : public base::Owner {
public:
  static constexpr int kDays = 7;

  using Group = std::vector<std::shared_ptr<const ActivityMission>>;

  struct Tips {
    std::array<bool, kDays> days{};  // Day 1 first.
    bool any = false;
  };

  ActivityMissions();

  void initActMissionState(const proto::ActivityMissionInfos& push);
  // The replies are handled here, since they may outlast the popup that asked.
  void reqMissionAward(const ActivityMission& mission);
  void reqOddsAward(int day);
  // After the model has paid out and marked.
  base::Signal<const proto::ReqActivityMissionAwardResult&>& missionAwarded() {
    return _missionAward.replied();
  }
  base::Signal<const proto::ReqGetOddsAwardResult&>& offerBought() { return _oddsAward.replied(); }
  // What an earlier connection left unanswered stays so.
  void forgetRequests() { _daysAskedFor.clear(); }

  // The server has granted the mission's reward, or sold the day's offer.
  void setActMissionState(int takenMissionId);
  void setActMissDisCountBuyFlag(int day) { _boughtDays.insert(day); }
  bool getActMissDisCountBuyFlag(int day) const { return _boughtDays.contains(day); }

  std::vector<Group> getActMissionByDay(int day) const;
  // Due missions first, then the unfinished, then the taken.
  static void sortActMission(Group& group);
  Tips getActMissionTipsState() const;

private:
  void onMissionAward(const proto::ReqActivityMissionAwardResult& reply);
  void onOddsAward(const proto::ReqGetOddsAwardResult& reply);

  Request<proto::ReqActivityMissionAwardResult> _missionAward;
  Request<proto::ReqGetOddsAwardResult> _oddsAward;
  std::map<int, std::shared_ptr<ActivityMission>> _missions;
  std::set<int> _boughtDays;
  std::deque<int> _daysAskedFor;  // A purchase's reply names no day.
};

}  // namespace client
