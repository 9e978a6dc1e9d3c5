#include "client/model/activity/ActivityMissions.h"

#include <algorithm>
#include <span>

#include "client/config/AllConfig.h"
#include "client/model/package/ItemOrder.h"
#include "config/activity.pb.h"
#include "protocol/activity.pb.h"

namespace client {
namespace {

// Missions that lead to the ranked ladder count a place, where smaller is better.
constexpr int kLadderJump = 18;

}  // namespace

bool ActivityMission::isDone() const {
  if (rawData.jump_type() == kLadderJump) return progress > 0 && progress <= rawData.var();
  return progress >= rawData.var();
}

ActivityMissions::ActivityMissions() {
  for (const auto& row : AllConfig::mission_info())
    _missions[row.id()] = std::make_shared<ActivityMission>(row);
}

void ActivityMissions::initActMissionState(const proto::ActivityMissionInfos& push) {
  for (const auto& entry : push.active_missions()) {
    const auto mission = _missions.find(entry.id());
    if (mission == _missions.end()) continue;
    mission->second->progress = entry.var();
    mission->second->award_is_get = entry.award_is_get();
  }
  _boughtDays.insert(push.odds_award_is_get().begin(), push.odds_award_is_get().end());
}

void ActivityMissions::setActMissionState(int takenMissionId) {
  const auto mission = _missions.find(takenMissionId);
  if (mission != _missions.end()) mission->second->award_is_get = 1;
}

std::vector<ActivityMissions::Group> ActivityMissions::getActMissionByDay(int day) const {
  std::vector<Group> groups;
  for (const auto& [id, mission] : _missions) {
    if (mission->rawData.activity_type() != day) continue;
    if (groups.empty() || groups.back().back()->rawData.membership() != mission->rawData.membership()) {
      groups.emplace_back();
    }
    groups.back().push_back(mission);
  }
  for (Group& group : groups) sortActMission(group);
  return groups;
}

void ActivityMissions::sortActMission(Group& group) {
  const auto byId = [](const auto& mission) { return mission->rawData.id(); };

  selectionSort(group, [](const auto& mission) { return mission->award_is_get; });
  const auto taken = std::ranges::find_if(group, &ActivityMission::isTaken);
  selectionSort(std::span(taken, group.end()), byId);

  selectionSort(std::span(group.begin(), taken), [](const auto& mission) { return !mission->isDone(); });
  const auto unfinished = std::ranges::find_if_not(group.begin(), taken, &ActivityMission::isDone);
  selectionSort(std::span(unfinished, taken), byId);
}

ActivityMissions::Tips ActivityMissions::getActMissionTipsState() const {
  Tips tips;
  for (const auto& [id, mission] : _missions) {
    const int day = mission->rawData.activity_type();
    if (mission->isDue() && day >= 1 && day <= kDays) tips.days[day - 1] = tips.any = true;
  }
  return tips;
}

}  // namespace client
