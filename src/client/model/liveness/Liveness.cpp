/*
 * Tracks the player's liveness, claims its box and week gifts, and prepares the task and reward
 * lists. Points, tasks and claim marks are kept by player(), which server progress messages update
 * through updateLiveness(), while _gained holds what the last claim brought. A successful claim
 * reply is handled in a fixed order: read the gains, mark the gift as claimed, apply the sync
 * message, then post UPDATE_TIP.
 */
#include "client/model/liveness/Liveness.h"

#include <algorithm>
#include <array>

#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/hub/Drops.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/RewardEntry.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"
#include "config/liveness.pb.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/liveness.pb.h"

namespace client {
namespace {

constexpr int kBoxCount = PlayerLiveness::kLivenessAwardCount;
constexpr int kEliteType = 5;
constexpr int kEliteOpeningStage = 1010071;
// An item whose type is missing here never raises a tip.
constexpr std::array kTypesWithTip = {0, 3, 4, 5, 13, 15, 16, 17, 18};

// Several types may share a feature, as 10 and 11 do. Type 5 has its own gate, and any other type
// not listed is open.
constexpr std::pair<int, Feature> kGatesByType[] = {
    {0, Feature::Mining},     {1, Feature::DailyTask},      {4, Feature::OfficialRank},
    {6, Feature::Expedition}, {9, Feature::SignIn},         {10, Feature::WorldBoss},
    {11, Feature::WorldBoss}, {14, Feature::Market},        {15, Feature::CardLevelUp},
    {16, Feature::SkillUp},   {17, Feature::DiscountStore}, {18, Feature::TreasureStore},
    {19, Feature::DailyTask},
};

void addShown(GainedItems& shown, const Reward& reward) {
  // A reward without a display entry is left out, so a box can show fewer rewards than its row
  // lists.
  if (const auto entry = displayEntryOf(reward)) shown.push_back(*entry);
}

Gate eliteGate() {
  const auto stage = Scenario::Instance().getStageById(kEliteOpeningStage);
  // A stage that cannot be found counts as open, just like one already passed.
  if (!stage || stage->getIsPassed()) return {true, " "};
  return {false, _tr("elite open condition %{name}", {{"name", stage->getStageName()}})};
}

bool isBoxReached(int box) {
  return player().getGainedLivenessValue() >= AllConfig::livenessbonus().at(box).liveness_value();
}

}  // namespace

Liveness::Liveness() : _claimBox(this, &Liveness::onBoxClaimed), _claimWeek(this, &Liveness::onWeekClaimed) {
  net().registMsgCallback(this, &Liveness::updateLiveness);
}

void Liveness::claimBox(int box) {
  proto::AskForLivenessPointGift request;
  request.set_award_id(box);
  _claimBox.send(request);
}

void Liveness::claimWeek() { _claimWeek.send(proto::AskForLivenessWeekPointGift{}); }

void Liveness::onBoxClaimed(const BoxReply& reply) {
  // Cleared before the state is checked, so a refused claim does not leave the gains of an earlier
  // one behind.
  _gained.clear();
  if (reply.state() != proto::LivenessClaim::Ok) return;
  _gained = package().getGainedItemsExt(reply.client_sync());
  player().setLivenessAwardInfo(reply.award_id(), 1);
  package().parseClientSyncMsg(reply.client_sync());
  // Posted last, so a listener that calls canFetchLivenessAwards() finds this box already marked.
  engine::notifications().post(EventType::UPDATE_TIP);
}

void Liveness::onWeekClaimed(const WeekReply& reply) {
  _gained.clear();
  if (reply.state() != proto::LivenessClaim::Ok) return;
  _gained = package().getGainedItemsExt(reply.client_sync());
  player().setWeekLivenessAwarded(1);
  package().parseClientSyncMsg(reply.client_sync());
  engine::notifications().post(EventType::UPDATE_TIP);
}

std::string Liveness::refusalOf(int state) {
  switch (state) {
    case proto::LivenessClaim::HasReceived: return _tr("has award");
    case proto::LivenessClaim::NeedPoint: return _tr("not enought liveness");
    default: return {};
  }
}

void Liveness::updateLiveness(const proto::LivenessProgressB2C& progress) {
  // A message without a type changes the point totals but no task. The totals replace the old
  // ones; they are not added to them.
  if (progress.has_type()) player().setLivenessItem(progress.type(), progress.var_after());
  player().setGainedLivenessValue(progress.point());
  player().setCurWeekLivenessVal(progress.week_point());
}

std::vector<Liveness::Box> Liveness::getLivenessBonusArray() {
  std::vector<Box> boxes;
  for (const auto& row : AllConfig::livenessbonus()) {
    Box& box = boxes.emplace_back();
    box.value = row.liveness_value();
    for (const auto& reward : getItemsWithDropsArray(row.bonus())) addShown(box.bonus, reward);
  }
  return boxes;
}

std::vector<Liveness::WeekBand> Liveness::getWeekBonusInfo() {
  std::vector<WeekBand> bands;
  for (const auto& row : AllConfig::weekliveness()) {
    bands.push_back({row.min_liveness(), row.max_liveness(), {}});
    // Week rows are read as plain triples, without the getItemsWithDropsArray() step that the
    // boxes' bonuses go through.
    for (const auto& triple : row.bonus()) addShown(bands.back().bonus, Reward::from(triple));
  }
  return bands;
}

Gate Liveness::getConditionByType(int type) {
  // Asked before the table, because this gate depends on a stage being passed and its refusal
  // names that stage.
  if (type == kEliteType) return eliteGate();
  for (const auto& [gatedType, feature] : kGatesByType) {
    if (gatedType == type) return checkGate(feature);
  }
  return {true, " "};
}

std::vector<LivenessItem> Liveness::getValidLivenessItems() {
  std::vector<LivenessItem> items;
  for (const auto& [type, item] : player().getLivenessArray()) {
    if (getConditionByType(type)) items.push_back(item);
  }
  // Swapping keeps the order of the unfinished items, but not of the finished ones.
  for (auto place = items.begin(); place != items.end(); ++place) {
    // A negative id marks a finished item. Ids -1, 2, -3, 4 become 2, -1, -3, 4 and then 2, 4, -3,
    // -1: unfinished ones lead in their old order, and the finished ones have changed places.
    if (place->id >= 0) continue;
    const auto unfinished = std::find_if(place, items.end(), [](const auto& item) { return item.id > 0; });
    if (unfinished != items.end()) std::iter_swap(place, unfinished);
  }
  return items;
}

bool Liveness::checkHasTipForItem(const LivenessItem& item) {
  // Once the last box is reached no item raises a tip, since further points would open no more
  // boxes.
  return item.counts <= 0 && !isBoxReached(kBoxCount) && std::ranges::count(kTypesWithTip, item.iType) > 0;
}

bool Liveness::hasNewItemToFinish() {
  return std::ranges::any_of(getValidLivenessItems(), checkHasTipForItem);
}

bool Liveness::canFetchLivenessAwards() {
  for (int box = 1; box <= kBoxCount; ++box) {
    // One reached box that is still unclaimed is enough; the week's gift is then not looked at.
    if (isBoxReached(box) && player().getLivenessAwardInfo(box) < 1) return true;
  }
  // With no tasks recorded for the player, the week's gift is not reported. Otherwise it must be
  // unclaimed, and the previous week's points, not the current ones, must reach the minimum of the
  // first band.
  const bool hasFigures = !player().getLivenessArray().empty();
  return hasFigures && player().getWeekLivenessAwarded() == 0 &&
         player().getPreWeekLivenessVal() >= AllConfig::weekliveness().at(1).min_liveness();
}

}  // namespace client
