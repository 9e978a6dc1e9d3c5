/*
 * Keeps a player's stage records and answers from them whether a stage may be entered. A record
 * comes into being when its stage is opened, most often by the pass of the stage before it; until
 * then the stage's daily limit stands in for the tries left. Tries left are stored as a count, so
 * a new day and a change of activity must rewrite them through beginDay and followActivities.
 */
#include "standin/campaign/StageBook.h"

#include "config/activity.pb.h"
#include "standin/activity/Activities.h"
#include "standin/campaign.pb.h"
#include "standin/core/Lists.h"

namespace standin {
namespace {

using Record = proto::InstanceData;
using Reply = proto::FightErrorBS2CS;

// As a daily limit or a count of tries left, this means no limit.
constexpr int kUnlimited = -1;
constexpr int kCheaperStages = 5002;
constexpr int kMoreTries = 5004;

const cfg::ActivityConfig* findRun(int activity, const Player& player) {
  // Null when no run of the activity is under way for this player.
  return AllConfig::activity().findIf([&](const auto& run) {
    return run.activity_id() == activity && player.game().feature<Activities>().isRunning(run, player);
  });
}

// Both activities name a stage type, and the value that replaces the stages' own.
int valueDuring(const cfg::ActivityConfig* run, const cfg::StageConfig& stage, int usual) {
  // A run with the values 2 and 5 gives 5 to the stages of type 2; other types keep their usual
  // value.
  return run && run->activity_drop(0) == stage.stage_type() ? run->activity_drop(1) : usual;
}

template <class Test>
int countNormalStages(int chapter, Test isCounted) {
  int count = 0;
  for (const auto& stage : AllConfig::stage())
    count += stage.chapter_id() == chapter && typeOf(stage) == StageType::Normal && isCounted(stage.id());
  return count;
}

}  // namespace

bool isElite(const cfg::StageConfig& stage) {
  return typeOf(stage) == StageType::Elite || typeOf(stage) == StageType::HiddenElite;
}

bool isOfCampaign(const cfg::StageConfig& stage) {
  return typeOf(stage) == StageType::Normal || typeOf(stage) == StageType::Hidden || isElite(stage);
}

bool StageBook::isPassed(int stage) const {
  const Record* record = find(stage);
  // A record alone is not enough: an opened stage has one too.
  return record && record->result() == Record::STAGE_STAR_2;
}

int StageBook::starsOf(int chapter) const {
  return countNormalStages(chapter, [&](int stage) { return isPassed(stage); });
}

bool StageBook::hasEveryStarOf(int chapter) const {
  // Counts what is missing, so a chapter without normal stages passes as complete.
  return countNormalStages(chapter, [&](int stage) { return !isPassed(stage); }) == 0;
}

StageBook::Refusal StageBook::checkOpen(const Stage& stage) const {
  // A passed stage stays open whatever its conditions say now.
  if (isPassed(stage.id())) return Reply::NO_ERROR_CODE;
  if (stage.pre_stage() != 0 && !isPassed(stage.pre_stage())) return Reply::STAGE_CLOSE;
  if (typeOf(stage) == StageType::Hidden && !hasEveryStarOf(stage.chapter_id())) return Reply::STAGE_CLOSE;
  return _player.level() < stage.required_char_level() ? Reply::LEVEL_LIMIT : Reply::NO_ERROR_CODE;
}

StageBook::Refusal StageBook::checkEntry(const Stage& stage, int times) const {
  if (const Refusal refusal = checkOpen(stage); refusal != Reply::NO_ERROR_CODE) return refusal;
  const Record* record = find(stage.id());
  // A stage without a record has not been tried yet and has the whole day's limit.
  const int triesLeft = record ? record->count() : dailyLimit(stage);
  if (triesLeft != kUnlimited && triesLeft < times) return Reply::NO_FIGHT_TIMES;
  if (isCoolingDown(stage)) return Reply::IS_IN_CD_TIME;
  const int64_t stamina = _player.treasury().balance(Reward::Kind::Stamina);
  // Multiplied in 64 bits, so a large number of times cannot overflow.
  return stamina < int64_t{times} * staminaCost(stage) ? Reply::NEED_MORE_SPIRIT : Reply::NO_ERROR_CODE;
}

// A cooldown ends at midnight at the latest.
bool StageBook::isCoolingDown(const Stage& stage) const {
  const Record* record = find(stage.id());
  const Clock& clock = _player.game().clock();
  return stage.enter_cd() > 0 && record && Clock::dayOf(record->last_enter_time()) == clock.today() &&
         clock.now() < record->last_enter_time() + stage.enter_cd();
}

int StageBook::staminaCost(const Stage& stage) const {
  return valueDuring(findRun(kCheaperStages, _player), stage, stage.cost());
}

int StageBook::dailyLimit(const Stage& stage) const {
  // Goes by the run noted in the player's record, not by the one under way now, so the limit
  // agrees with the stored counts until followActivities moves both.
  const auto* run = AllConfig::activity().find(_player.part<record::StageTries>().raised_by());
  return valueDuring(run, stage, stage.day_enter_limit());
}

int StageBook::boughtToday(const Stage& stage) const {
  const Record* record = find(stage.id());
  return record ? record->buy_count() : 0;
}

void StageBook::useTry(const Stage& stage) {
  Record& record = open(stage);
  // Unlimited is -1 and is left alone, as is a count of 0.
  if (record.count() > 0) record.set_count(record.count() - 1);
  record.set_last_enter_time(_player.game().clock().now());
}

void StageBook::pass(const Stage& stage) {
  Record& record = open(stage);
  record.set_pass(record.pass() + 1);
  record.set_result(Record::STAGE_STAR_2);
  for (const auto& next : AllConfig::stage()) {
    // Gives each following stage its record and its tries; one already open is left as it is.
    if (next.pre_stage() == stage.id()) open(next);
  }
  // The client takes the last record of a sync for the stage at which the player stands.
  auto& records = *_player.state().mutable_instance()->mutable_instance();
  // Moves pointers, not records, so the reference stays good, and the others keep their order.
  std::stable_partition(records.pointer_begin(), records.pointer_end(),
                        [&](const Record* each) { return each != &record; });
}

void StageBook::addBoughtTry(const Stage& stage) {
  Record& record = open(stage);
  record.set_buy_count(record.buy_count() + 1);
  if (record.count() != kUnlimited) record.set_count(record.count() + 1);
  // Time 0 lies on no present day, so isCoolingDown finds no cooldown.
  record.set_last_enter_time(0);
}

void StageBook::beginDay() {
  for (Record& record : *_player.state().mutable_instance()->mutable_instance()) {
    const Stage* stage = AllConfig::stage().find(record.stage());
    // Records of stages that are gone from the tables are left untouched.
    if (!stage) continue;
    record.set_count(dailyLimit(*stage));
    record.set_buy_count(0);
  }
}

void StageBook::followActivities() {
  auto& tries = _player.part<record::StageTries>();
  const auto* before = AllConfig::activity().find(tries.raised_by());
  const auto* run = findRun(kMoreTries, _player);
  // No change of run means nothing to do, so calling this again does not add the tries twice.
  if (run == before) return;
  // Must come before the loop, because dailyLimit reads it for the new limit.
  tries.set_raised_by(run ? run->id() : 0);
  for (Record& record : *_player.state().mutable_instance()->mutable_instance()) {
    const Stage* stage = AllConfig::stage().find(record.stage());
    if (!stage || record.count() == kUnlimited) continue;
    // When a run lifts the limit from 3 to 6, a player with 1 try left gets 4. When it ends, the
    // gain is -3, and 2 left become 0, not -1.
    const int gain = dailyLimit(*stage) - valueDuring(before, *stage, stage->day_enter_limit());
    record.set_count(std::max(0, record.count() + gain));
  }
}

const Record* StageBook::find(int stage) const {
  return findIn(std::as_const(_player).state().instance().instance(), &Record::stage, stage);
}

Record& StageBook::open(const Stage& stage) {
  Record& record = findOrAdd(*_player.state().mutable_instance()->mutable_instance(), &Record::stage,
                             &Record::set_stage, stage.id());
  // A result is set on every record opened here, so its absence marks one just added.
  if (!record.has_result()) {
    record.set_result(Record::STAGE_OPEN);
    record.set_count(dailyLimit(stage));
    record.set_buy_count(0);
  }
  return record;
}

}  // namespace standin
