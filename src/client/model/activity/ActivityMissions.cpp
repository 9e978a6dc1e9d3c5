/*
 * Keeps one object per mission row and updates it from server pushes and from the replies to
 * claims. Both kinds of award, a mission's reward and a day's bargain, are settled the same way
 * before anything is marked as taken or bought. The lists by day and the red dots are worked out
 * from these objects on each call, so they need no updating of their own.
 */
#include "client/model/activity/ActivityMissions.h"

#include <algorithm>
#include <span>

#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/ItemOrder.h"
#include "client/model/package/Package.h"
#include "client/model/shop/Shop.h"
#include "config/activity.pb.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/activity.pb.h"

namespace client {
namespace {

// Missions that lead to the ranked ladder count a place, where smaller is better.
constexpr int kLadderJump = 18;

// Pays out, or says why not.
template <class Reply>
bool settle(const Reply& reply) {
  if (reply.state() != Reply::Ok) {
    // The state goes over by its enum name, so reply types with different enums can share one
    // handler.
    Shop::Instance().handleErrorCode(Reply::State_Name(reply.state()));
    return false;
  }
  prompts().floatGains(package().getGainedItemsExt(reply.client_sync()));
  package().parseClientSyncMsg(reply.client_sync());
  return true;
}

}  // namespace

bool ActivityMission::isDone() const {
  // Zero means no place yet and must not count as the best one. With a goal of 100, place 40 is
  // done, while 101 and 0 are not.
  if (rawData.jump_type() == kLadderJump) return progress > 0 && progress <= rawData.var();
  return progress >= rawData.var();
}

ActivityMissions::ActivityMissions()
    : _missionAward(this, &ActivityMissions::onMissionAward),
      _oddsAward(this, &ActivityMissions::onOddsAward) {
  for (const auto& row : AllConfig::mission_info())
    _missions[row.id()] = std::make_shared<ActivityMission>(row);
}

void ActivityMissions::reqMissionAward(const ActivityMission& mission) {
  proto::ReqActivityMissionAward request;
  request.set_activity_type(mission.rawData.activity_type());
  request.set_mission_id(mission.rawData.id());
  _missionAward.send(request);
}

void ActivityMissions::onMissionAward(const proto::ReqActivityMissionAwardResult& reply) {
  if (!settle(reply)) return;
  // Marked before the notification, so listeners that recompute the tips already see it as taken.
  setActMissionState(reply.mission_id());
  engine::notifications().post(EventType::UPDATE_TIP);
}

void ActivityMissions::reqOddsAward(int day) {
  proto::ReqGetOddsAward request;
  request.set_activity_id(day);
  // Remembered in the order of sending, since onOddsAward credits a reply to the oldest day.
  _daysAskedFor.push_back(day);
  _oddsAward.send(request);
}

void ActivityMissions::onOddsAward(const proto::ReqGetOddsAwardResult& reply) {
  const bool isSold = settle(reply);
  if (_daysAskedFor.empty()) return;
  if (isSold) setActMissDisCountBuyFlag(_daysAskedFor.front());
  // Removed after a refusal too, or later replies would be credited to the wrong day. If days 2
  // and 3 are asked for and 2 is refused, the next reply still marks 3.
  _daysAskedFor.pop_front();
}

void ActivityMissions::initActMissionState(const proto::ActivityMissionInfos& push) {
  for (const auto& entry : push.active_missions()) {
    const auto mission = _missions.find(entry.id());
    // Objects exist only for table rows, so a pushed id without one is skipped.
    if (mission == _missions.end()) continue;
    mission->second->progress = entry.var();
    mission->second->award_is_get = entry.award_is_get();
  }
  // Days are only ever added here; a push that leaves one out does not take it back.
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
    // Only the previous mission of the day is compared, so each run of equal membership forms a
    // group: 1, 1, 2 gives two groups.
    if (groups.empty() || groups.back().back()->rawData.membership() != mission->rawData.membership()) {
      groups.emplace_back();
    }
    groups.back().push_back(mission);
  }
  for (Group& group : groups) sortActMission(group);
  return groups;
}

// Puts finished missions first, then unfinished ones, then those already taken. Each search for a
// boundary depends on the sort just before it. With 1 taken, 2 unfinished and 3 finished, the
// result is 3, 2, 1.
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
    // Days start at 1 and the array at 0, so day 1 sets days[0]. The range test keeps activity
    // types that are not days out of the array and out of the overall tip.
    if (mission->isDue() && day >= 1 && day <= kDays) tips.days[day - 1] = tips.any = true;
  }
  return tips;
}

}  // namespace client
