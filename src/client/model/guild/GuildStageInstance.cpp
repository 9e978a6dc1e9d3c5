/*
 * Takes over the guild's current chapter from a server record and writes its state into the
 * campaign's own stage objects. The stages found by walking back from the current one count as
 * beaten, and the current one counts by the damage to its boss.
 */
#include "client/model/guild/GuildStageInstance.h"

#include <set>

#include "base/Log.h"
#include "base/Saturating.h"
#include "client/model/scenario/Scenario.h"
#include "protocol/guild.pb.h"

namespace client {
namespace {

std::vector<StagePtr> stagesOf(const ScenarioChapter& chapter) {
  std::vector<StagePtr> stages;
  for (const bool isElite : {false, true}) {
    for (const auto& checkPoint : chapter.getTrack(isElite))
      stages.insert(stages.end(), checkPoint->getStages().begin(), checkPoint->getStages().end());
  }
  return stages;
}

// The stage itself is not put in at the start. A repeated id fails to insert, which ends the walk
// even if the chain loops.
std::set<int> idsBefore(const ScenarioStage& stage) {
  std::set<int> ids;
  auto earlier = stage.getPreStage();
  while (earlier && ids.insert(earlier->getStageId()).second) earlier = earlier->getPreStage();
  return ids;
}

}  // namespace

void GuildStageInstance::update(const proto::GuildInstanceRecord& record) {
  _currentStageId = record.current_stage();
  _closeTime = record.close_time();
  // The record holds the health that is left: 2500 of 10000 means 7500 beaten.
  _bossDamage = base::saturatedDifference(kFullProgress, record.bosshp());
  // Cleared before the checks, so that after an early return getChapter gives null and the
  // progress is 0.
  _chapterId = 0;
  _progress = 0;
  if (record.chepter() <= 0) return;

  const auto chapter = Scenario::Instance().getChapterById(record.chepter());
  const auto stages = chapter ? stagesOf(*chapter) : std::vector<StagePtr>();
  if (stages.empty()) return base::log::error("invaild chapter id:{}", record.chepter());
  const auto current = Scenario::Instance().getStageById(_currentStageId);
  if (!current) return base::log::error("invaild stage id:{}", _currentStageId);
  _chapterId = record.chepter();

  const auto beaten = idsBefore(*current);
  for (const auto& stage : stages) {
    stage->setIsOpen(false);
    stage->setProgress(beaten.contains(stage->getStageId()) ? kFullProgress : 0);
  }
  // Has to follow the loop, which closes every stage of the chapter and would undo these two
  // calls.
  current->setIsOpen(true);
  current->setProgress(_bossDamage);
  const int64_t done = std::ssize(beaten) * kFullProgress + _bossDamage;
  // With 4 stages, 2 of them beaten and 7500 done on the third, 100 * 27500 / 40000 gives 68,
  // rounded down. The divisor is not zero, since an empty chapter has returned above.
  _progress = static_cast<int>(100 * done / (std::ssize(stages) * kFullProgress));
}

std::shared_ptr<ScenarioChapter> GuildStageInstance::getChapter() const {
  return _chapterId > 0 ? Scenario::Instance().getChapterById(_chapterId) : nullptr;
}

}  // namespace client
