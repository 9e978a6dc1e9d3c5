/*
 * Joins the table row of a stage with the server's record and with the changes that running
 * activities make to its tries and cost. setStageId lays down the table and activity values, and
 * setInstanceData runs it again before putting the record on top, so a new record starts from
 * fresh limits. The other getters read the row by id on each call, and what the record alone knows
 * reads as 0 until one has arrived.
 */
#include "client/model/scenario/ScenarioStage.h"

#include <fmt/format.h>

#include <optional>

#include "client/config/AllConfig.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/ActivityIds.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"
#include "config/activity.pb.h"
#include "config/campaign.pb.h"
#include "config/player.pb.h"
#include "config/vip.pb.h"
#include "protocol/report.pb.h"
#include "protocol/stage_state.pb.h"

namespace client {

using namespace StageConfig;

namespace {

// Types of price rows in the cost table: getBuyPriceNow uses the second for activity stages and
// the first for all others.
constexpr int kStageTryCostType = 15;
constexpr int kActivityTryCostType = 17;

// The value that a running activity sets for all stages of a type.
std::optional<int> activityOverride(int activityId, int stageType) {
  // Without an activity model there is no override, and the table values stand.
  Activity* activity = Activity::find();
  if (!activity) return {};
  for (const auto& row : AllConfig::activity()) {
    // The first entry names the stage type and the second the value, so a shorter list cannot be
    // used. The first row that fits and still has time left wins.
    if (row.activity_id() != activityId || row.activity_drop_size() < 2) continue;
    if (row.activity_drop(0) == stageType && activity->getActivityLeftTime(activityId))
      return row.activity_drop(1);
  }
  return {};
}

}  // namespace

void ScenarioStage::setStageId(int stageId) {
  _stageId = stageId;
  const auto* row = AllConfig::stage().find(stageId);
  if (!row) return;
  // If the row allows 3 tries and a running activity sets 6 for this stage type, the stage gets 6;
  // the activity's value replaces the limit and is not added to it.
  _leftTimesToday =
      activityOverride(ACI_ID_EXTRA_STAGE_TRIES, row->stage_type()).value_or(row->day_enter_limit());
  _cost = activityOverride(ACI_ID_BATTLE_SPIRITE_DISCOUNT, row->stage_type()).value_or(row->cost());
}

void ScenarioStage::setInstanceData(const proto::InstanceData& record) {
  using Record = proto::InstanceData;
  _instanceData = std::make_shared<const Record>(record);
  // Has to come before the count is read, since it resets the tries to the daily limit.
  setStageId(record.stage());
  // The record's count replaces the limit only if neither of them is unlimited: a limit of 3 and a
  // count of 1 leave 1, while an unlimited stage stays unlimited whatever the count.
  if (_leftTimesToday != kUnlimitedTries && record.count() != kUnlimitedTries)
    _leftTimesToday = record.count();

  // Results from STAGE_OPEN upwards carry the grade as their distance from it, so STAGE_OPEN + 2
  // means passed. STAGE_CLOSE leaves the old grade in place, but getIsPassed ignores it while the
  // stage is closed.
  _isOpen = record.result() >= Record::STAGE_OPEN;
  if (_isOpen)
    _grade = record.result() - Record::STAGE_OPEN;
  else if (record.result() != Record::STAGE_CLOSE)
    _grade = 0;
}

const cfg::StageConfig& ScenarioStage::row() const {
  const auto* row = AllConfig::stage().find(_stageId);
  // The default row gives zeros and empty strings, which spares the getters below a null check.
  return row ? *row : cfg::StageConfig::default_instance();
}

std::string ScenarioStage::getStageName(bool withPosition) const {
  return (withPosition ? getStagePosStr() : "") + row().stage_name();
}

std::string ScenarioStage::getStagePosStr() const {
  // Index 0 means that no chapter has placed the stage. Otherwise chapter 3 and index 5 give
  // "3-5".
  if (getStageType() == StageActivity || _place.index == 0) return "";
  return fmt::format("{}-{}", getStageChapterId(), _place.index);
}

std::string ScenarioStage::getStageConditionDesc() const {
  const auto* condition = AllConfig::stagecondition().find(row().condition());
  return condition ? condition->desc() : "";
}

const std::string& ScenarioStage::getStageDesc() const { return row().stage_desc(); }
StageType ScenarioStage::getStageType() const { return static_cast<StageType>(row().stage_type()); }
int ScenarioStage::getDifficultyType() const { return row().difficulty_type(); }
int ScenarioStage::getStageChapterId() const { return row().chapter_id(); }
int ScenarioStage::getRequiredCharLevel() const { return row().required_char_level(); }
int ScenarioStage::getStageCharExp() const { return row().stage_char_exp(); }
int ScenarioStage::getStageCoin() const { return row().stage_coin(); }
int ScenarioStage::getBackground() const { return row().background(); }
int ScenarioStage::getHeadRes() const { return row().unit_head_pic(); }
int ScenarioStage::getEnterCD() const { return row().enter_cd(); }
bool ScenarioStage::getPermitBuy() const { return row().permit_buy() == 1; }

std::vector<int> ScenarioStage::getDropShow() const {
  return {row().drop_show().begin(), row().drop_show().end()};
}

int ScenarioStage::getPassedCount() const { return _instanceData ? _instanceData->pass() : 0; }
int64_t ScenarioStage::getLastEnterTime() const {
  return _instanceData ? _instanceData->last_enter_time() : 0;
}
int ScenarioStage::getBoughtCountToday() const { return _instanceData ? _instanceData->buy_count() : 0; }

void ScenarioStage::setIsPassed(bool isPassed) {
  if (!isPassed) return;
  // Both fields are set because getIsPassed asks for an open stage as well as the grade.
  _isOpen = true;
  _grade = kPassedGrade;
}

int ScenarioStage::getBuyCount() const {
  const auto* allowance = AllConfig::vip_privilege().find(row().vip_buy_count());
  // VIP level 1 reads element 0. A level below 1 or past the end of the list may buy nothing.
  const int index = player().getVipLevelId() - 1;
  return allowance && index >= 0 && index < allowance->privilege_size() ? allowance->privilege(index) : 0;
}

ScenarioStage::BuyState ScenarioStage::getIsCanBuyToday() const {
  if (!getPermitBuy()) return {};
  // An allowance of 5 with 2 bought gives {true, 3}. The difference is not clamped, so buysLeft
  // can be negative when canBuy is false.
  const int buysLeft = getBuyCount() - getBoughtCountToday();
  return {buysLeft > 0, buysLeft};
}

int ScenarioStage::getBuyPriceNow() const {
  const int type = getStageType() == StageActivity ? kActivityTryCostType : kStageTryCostType;
  for (const auto& price : AllConfig::cost()) {
    // Prices go by the number of the purchase: after 2 buys today, the row with a min_count of 3
    // applies. The match is exact, so a number without a row falls through to 0.
    if (price.type() == type && price.min_count() == getBoughtCountToday() + 1)
      return std::max(price.cost(), 0);
  }
  return 0;
}

StagePtr ScenarioStage::getPreStage() const { return Scenario::Instance().getStageById(row().pre_stage()); }

CheckPointPtr ScenarioStage::getCheckPoint() const {
  const auto chapter = Scenario::Instance().getChapterById(_place.chapterId);
  // Check point indexes start at 1, hence the - 1. The lookup goes through the chapter id, so it
  // finds the chapter that is registered now.
  return chapter ? chapter->getTrack(_place.onEliteTrack).at(_place.index - 1) : nullptr;
}

void ScenarioStage::setReportInfo(const proto::SharedReport& report) {
  _reportInfo = std::make_shared<const proto::SharedReport>(report);
}

}  // namespace client
