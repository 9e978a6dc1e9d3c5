/*
 * Keeps a table of achievement entries in step with the server and works out the official rank and
 * red dots from it. The login state and later pushes both go through apply, which creates, updates
 * or removes entries; only the pushes queue banners. A claim remembers its id, and the reply
 * handler uses that id to mark the entry. Entries are shared pointers, so lists handed out earlier
 * see later changes of the same objects.
 */
#include "client/model/achievement/Achievement.h"

#include <algorithm>
#include <set>

#include "base/Log.h"
#include "client/common/DailyClaim.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "client/model/hub/Feature.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "config/achievement.pb.h"
#include "protocol/achievement.pb.h"
#include "protocol/achievement_state.pb.h"

namespace client {
namespace {

// The enumerators are compared by value, so their order here is the order on screen.
enum class Group { Claimable, Unfinished, Claimed };

// Awarded is tested first because a claimed entry is usually finished too. Pairs compare the group
// before the id: claimable 7, unfinished 3 and claimed 1 come out as 7, 3, 1.
auto displayOrder(const std::shared_ptr<AchievementData>& entry) {
  const Group group = entry->getIsAwarded()  ? Group::Claimed
                      : entry->getIsFinish() ? Group::Claimable
                                             : Group::Unfinished;
  return std::pair(group, entry->getAchievementId());
}

}  // namespace

Achievement::Achievement()
    : _claim(this, &Achievement::onClaimed, RequestWait::None),
      _gift(this, &Achievement::onGiftClaimed, Request<GiftReply>::Wait::None) {
  net().registMsgCallback(this, &Achievement::updateAchievementState);
  cleanData();
}

// The id is stored before sending, since onClaimed looks the entry up by it.
void Achievement::claim(int achievementId) {
  _claimedId = achievementId;
  proto::AskForAchievementDrop request;
  request.set_config_id(achievementId);
  _claim.send(request);
}

void Achievement::onClaimed(const ClaimReply& reply) {
  // Emptied before the state is tested, so a refused claim leaves no gains from an earlier one.
  _gained.clear();
  if (!isGranted(reply)) return;
  _gained = package().getGainedItemsExt(reply.client_sync());
  package().parseClientSyncMsg(reply.client_sync());
  // The entry is only marked here and stays in the table until a pushed state lists it as awarded.
  // A plain find is used so that an entry already removed is not created again.
  if (const auto found = _entries.find(_claimedId); found != _entries.end())
    found->second->setIsAwarded(true);
}

void Achievement::claimGift() { _gift.send(proto::AskForAchievementGift{}); }

bool Achievement::isGranted(const ClaimReply& reply) { return reply.state() == proto::AchievementClaim::Ok; }
bool Achievement::isGranted(const GiftReply& reply) { return reply.state() == proto::AchievementClaim::Ok; }
bool Achievement::isAlreadyClaimed(const ClaimReply& reply) {
  return reply.state() == proto::AchievementClaim::HasReceived;
}

// Seeds the table with the rows whose pre_task is negative, so these are listed before the server
// has named them. Other rows get an entry once a state mentions them.
void Achievement::cleanData() {
  _banners.clear();
  _entries.clear();
  for (const auto& row : AllConfig::achievement()) {
    if (row.pre_task() < 0) takeOrCreate(row.id());
  }
}

void Achievement::initAchievementState(const proto::PlayerAchievementState& state) { apply(state, false); }

void Achievement::updateAchievementState(const proto::PlayerAchievementState& state) { apply(state, true); }

void Achievement::apply(const proto::PlayerAchievementState& state, bool announce) {
  for (const auto& finished : state.finished_achievement()) {
    const auto entry = takeOrCreate(finished.config_id());
    if (!entry) continue;
    entry->setIsFinish(true);
    entry->setIsAwarded(finished.is_get() > 0);
    if (entry->getIsAwarded()) {
      // Dropping the table's pointer also lets a banner still waiting for this entry expire.
      _entries.erase(finished.config_id());
    } else if (announce) {
      _banners.add(entry);
    }
  }
  // Runs after the finished list, so an id found in both ends up unfinished.
  for (const auto& progress : state.progress()) {
    const auto entry = takeOrCreate(progress.config_id());
    if (!entry) continue;
    entry->setAchProgress(progress.progress());
    entry->setIsFinish(false);
    entry->setIsAwarded(false);
  }
  // Compared before the old value is overwritten and emitted after, so listeners that read the
  // points get the new ones.
  const bool pointsMoved = _points != state.achievement_point();
  _points = state.achievement_point();
  if (pointsMoved) _pointsChanged.emit();
  _lastGiftTime = state.last_receive_achievement_gift_time();
}

std::shared_ptr<AchievementData> Achievement::takeOrCreate(int id) {
  if (const auto known = _entries.find(id); known != _entries.end()) return known->second;
  const auto* row = AllConfig::achievement().find(id);
  // Tested before the table is touched, so an unknown id leaves no empty entry behind.
  if (!row) {
    base::log::error("unknown achievement {}", id);
    return nullptr;
  }
  return _entries[id] = std::make_shared<AchievementData>(*row);
}

Achievement::List Achievement::getAchDataByType(AchievementType type) const {
  List list;
  std::set<int> chainsUnderWay;
  for (const auto& [id, entry] : _entries) {
    if (entry->getAchievementType() != type) continue;
    // Finished entries skip the insert and do not use up their chain's place. The map runs by
    // ascending id, so with 10 finished and 11 and 12 unfinished in one chain, 10 and 11 are
    // listed.
    if (entry->getIsFinish() || chainsUnderWay.insert(entry->getAchRootId()).second) list.push_back(entry);
  }
  sortAchievement(list);
  return list;
}

void Achievement::sortAchievement(List& list) { std::ranges::sort(list, {}, displayOrder); }

// Relies on rows in ascending order of points, as the last one that fits wins, and on consecutive
// ids from 1. With ranks 1, 2, 3 at 100, 300, 600 points, 350 gives rank 2 followed by 3, 50 gives
// no rank followed by 1, and 700 gives rank 3 followed by itself.
Achievement::Official Achievement::getOfficialIdAndNameByPoint(int points) {
  const auto& ranks = AllConfig::position();
  const cfg::PositionConfig* reached = nullptr;
  for (const auto& rank : ranks) {
    if (points >= rank.achievement_point()) reached = &rank;
  }
  const auto* next = ranks.find(reached ? reached->id() + 1 : 1);
  if (!next) next = reached;

  Official official;
  official.officialName = reached ? reached->position_name() : _tr("none");
  if (reached) official.curBonus = rewardsFrom(reached->bonus());
  if (next) {
    official.nextOfficialName = next->position_name();
    official.nextPoint = next->achievement_point();
    official.nextBonus = rewardsFrom(next->bonus());
  }
  return official;
}

bool Achievement::isDailyGiftDue() const { return isPastMidnightSince(_lastGiftTime); }

bool Achievement::hasNewEvent(std::optional<AchievementType> type) const {
  if (!checkGate(Feature::Achievements)) return false;
  const auto isAsked = [type](AchievementType tab) { return !type || type == tab; };
  // The gift belongs to the Official tab and has a gate of its own; a closed rank feature still
  // lets claimable achievements light the dot.
  if (isAsked(AchievementType::Official) && checkGate(Feature::OfficialRank) && isDailyGiftDue()) return true;
  return std::ranges::any_of(_entries, [&](const auto& held) {
    return held.second->canClaim() && isAsked(held.second->getAchievementType());
  });
}

// Meant for refusals only: any state without a case, Ok included, is shown as a system error.
void Achievement::handleErrorCode(proto::AchievementClaim::State state) {
  switch (state) {
    case proto::AchievementClaim::HasReceived: return prompts().toast(_tr("It_is_to_receive_ach_point"));
    case proto::AchievementClaim::NeedPoint:
      return prompts().toast(_tr("Achievement_points_is_not_enough_can't_get"));
    default: return prompts().toast(_tr("system error"));
  }
}

}  // namespace client
