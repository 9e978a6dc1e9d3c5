/*
 * Builds a chapter's normal and elite tracks from its table row and answers questions about the
 * player's progress on them. The constructor fetches the stages from the Scenario and tells each
 * one its place, so the stages must exist before their chapter is made. Progress is not stored
 * here: the newest check point, elite access, stars and awards are worked out from the stages on
 * each call.
 */
#include "client/model/scenario/ScenarioChapter.h"

#include <algorithm>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/scenario/ChapterChests.h"
#include "client/model/scenario/Scenario.h"
#include "config/campaign.pb.h"

namespace client {

using namespace StageConfig;

namespace {

// Gives nothing when the row has no entry for the check point or the entry has fewer than two
// numbers. The index counts from 1, so index 3 reads entry 2.
std::optional<StageCheckPoint::Position> positionOf(const cfg::ChapterConfig& chapter, int index) {
  if (index > chapter.checkpoint_pos_size()) return {};
  const auto& point = chapter.checkpoint_pos(index - 1).array();
  if (point.size() < 2) return {};
  return StageCheckPoint::Position{point[0], point[1]};
}

}  // namespace

// The id has to be initialised before the tracks, because buildTrack reads the chapter's row
// through it.
ScenarioChapter::ScenarioChapter(const Scenario& scenario, int chapterId)
    : _id(chapterId),
      _normalCheckPoints(buildTrack(scenario, false)),
      _eliteCheckPoints(buildTrack(scenario, true)) {}

ScenarioChapter::Track ScenarioChapter::buildTrack(const Scenario& scenario, bool isElite) const {
  Track track;
  for (const auto& stageIds : isElite ? row().stage_type2_order() : row().stage_type1_order()) {
    const int index = static_cast<int>(track.size()) + 1;
    std::vector<StagePtr> stages;
    for (const int stageId : stageIds.array()) {
      auto stage = scenario.getStageById(stageId);
      if (!stage) {
        base::log::error("chapter {} names the unknown stage {}", _id, stageId);
        continue;
      }
      stage->setCheckPoint(_id, isElite, index);
      stages.push_back(std::move(stage));
    }
    // Added even if none of its stages was found: skipping it would shift the later check points
    // off their table positions and off element n - 1.
    track.push_back(
        std::make_shared<StageCheckPoint>(_id, index, positionOf(row(), index), std::move(stages)));
  }
  return track;
}

const cfg::ChapterConfig& ScenarioChapter::row() const { return AllConfig::chapter().at(_id); }
const std::string& ScenarioChapter::getName() const { return row().chapter_name(); }
ChapterEffect ScenarioChapter::getEffectType() const {
  return static_cast<ChapterEffect>(row().stage_effect());
}
ChapterType ScenarioChapter::getChapterType() const { return static_cast<ChapterType>(row().stage_type()); }
int ScenarioChapter::getChapterResId() const { return row().chapter_res(); }

ScenarioChapter::Track ScenarioChapter::getMainCheckPoints(bool isElite) const {
  const StageType mainType = isElite ? StageTypeElite : StageTypeNormal;
  // Filters a copy, so in the result the check point of index n need not be element n - 1.
  Track track = getTrack(isElite);
  std::erase_if(track, [mainType](const auto& point) { return point->getStageType() != mainType; });
  return track;
}

CheckPointPtr ScenarioChapter::getNewestCheckPointByIsElite(bool isElite) const {
  const Track track = getMainCheckPoints(isElite);
  if (track.empty()) return nullptr;
  // With check points 1 and 2 beaten and 3 not, this gives 3; once all are beaten, it stays on the
  // last one.
  const auto unbeaten = std::ranges::find_if_not(track, &StageCheckPoint::isBeaten);
  return unbeaten != track.end() ? *unbeaten : track.back();
}

bool ScenarioChapter::isNewChapter() const {
  return !_normalCheckPoints.empty() && _normalCheckPoints.front()->getState() == CheckPointStateOpen;
}

bool ScenarioChapter::checkEliteOpened() const {
  return !_eliteCheckPoints.empty() &&
         std::ranges::all_of(getMainCheckPoints(false), &StageCheckPoint::isBeaten);
}

ScenarioChapter::Stars ScenarioChapter::getStars() const {
  Stars stars;
  for (const auto& point : _normalCheckPoints) {
    for (const auto& stage : point->getStages()) {
      // Hidden stages count neither as earned nor towards the total.
      if (stage->getStageType() != StageTypeNormal) continue;
      ++stars.total;
      if (stage->getIsPassed()) ++stars.earned;
    }
  }
  return stars;
}

bool ScenarioChapter::checkHasAward() const {
  const int stars = getStars().earned;
  return std::ranges::any_of(chestsOfChapter(_id), [stars](const auto* chest) {
    return chestState(*chest, stars) == ChestState::Claimable;
  });
}

}  // namespace client
