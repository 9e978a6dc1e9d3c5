/*
 * Holds all stages and chapters, built from the config and then filled with the server's instance
 * records, and decides which stage and chapter are current. A full list rebuilds everything, while
 * a sync changes single stages; both go through applyInstance and end in setCurrentStage. Whether
 * the next chapter opens by itself depends on a flag that checkStageAutoNextChapterEnabled leaves
 * on the stage beforehand.
 */
#include "client/model/scenario/Scenario.h"

#include <algorithm>
#include <stdexcept>

#include "client/config/AllConfig.h"
#include "config/campaign.pb.h"
#include "protocol/campaign.pb.h"

namespace client {

using namespace StageConfig;

namespace {

// The first chapter is shorter than the others, so its last stage is known by id.
constexpr int kFirstChapterLastStageId = 1010071;
// The check point index from which a beaten newest check point completes a chapter.
constexpr int kLastCheckPointIndex = 10;

// Uses find because operator[] would insert an entry. Value must be a pointer type, as a missing
// id gives null.
template <class Value>
Value lookUp(const std::map<int, Value>& values, int id) {
  const auto found = values.find(id);
  return found == values.end() ? nullptr : found->second;
}

bool isCampaignStage(const ScenarioStage& stage) {
  return stage.getCheckPoint() && stage.getStageType() != StageActivity &&
         stage.getStageType() != StageTypeGuild;
}

}  // namespace

// A sweep plays on, a second a time, while the player watches.
Scenario::Scenario()
    : _fightCheck(this, &Scenario::onFightCheckResult),
      _buyTries(this, &Scenario::onForcibleBuyStageResult),
      _sweep(this, &Scenario::onQuickFightResult, Request<proto::QuickFightInstanceResultS2C>::Wait::None) {
  build();
}

// Replaces all stage and chapter objects, so pointers obtained earlier no longer follow the maps,
// and flags set on the old stages are gone.
void Scenario::build() {
  if (AllConfig::stage().size() == 0) throw std::runtime_error("StageConfig Error");
  if (AllConfig::chapter().size() == 0) throw std::runtime_error("ChapterConfig Error");
  _allStages.clear();
  for (const auto& row : AllConfig::stage()) ensureStage(row.id());
  _allChapters.clear();
  for (const auto& row : AllConfig::chapter()) {
    _allChapters[row.id()] = std::make_shared<ScenarioChapter>(*this, row.id());
  }
  _maxChapterId = 1;
}

void Scenario::update(const proto::InstanceList& instances) {
  // Starting afresh drops the progress of instances that the new list does not contain.
  build();
  StagePtr furthest;
  for (const auto& record : instances.instance()) {
    const StagePtr stage = applyInstance(record);
    if (!isCampaignStage(*stage) || stage->getIsElite()) continue;
    // The highest id wins: 1010071 beats 1010061, whatever the order of the records. Without any
    // normal campaign stage this stays null, and setCurrentStage falls back to the first stage.
    if (!furthest || stage->getStageId() > furthest->getStageId()) furthest = stage;
  }
  setCurrentStage(furthest);
}

void Scenario::parseClientSync(const proto::ClientSync& sync) {
  for (const auto& change : sync.instance()) {
    if (change.action() != proto::ClientSync::Add && change.action() != proto::ClientSync::Update) continue;
    const StagePtr stage = applyInstance(change.object());
    // Unlike in the full update, elite stages count here, and the last matching change decides.
    if (isCampaignStage(*stage)) setCurrentStage(stage);
  }
}

// Never returns null, so callers may dereference the result; a stage that is not yet in the map is
// created.
StagePtr Scenario::applyInstance(const proto::InstanceData& record) {
  StagePtr stage = ensureStage(record.stage());
  stage->setInstanceData(record);
  return stage;
}

StagePtr Scenario::ensureStage(int stageId) {
  // A reference to the map's slot: operator[] adds a null pointer for a new id, and the next line
  // fills it in place.
  StagePtr& stage = _allStages[stageId];
  if (!stage) stage = std::make_shared<ScenarioStage>(stageId);
  return stage;
}

StagePtr Scenario::getStageById(int stageId) const { return lookUp(_allStages, stageId); }

ChapterPtr Scenario::getChapterById(int chapterId) const { return lookUp(_allChapters, chapterId); }

std::vector<ChapterPtr> Scenario::getChaptersByChapterType(ChapterType type) const {
  std::vector<ChapterPtr> chapters;
  for (const auto& [id, chapter] : _allChapters) {
    if (chapter->getChapterType() == type) chapters.push_back(chapter);
  }
  return chapters;
}

int Scenario::getChapterCountByChapterType(ChapterType type) const {
  return static_cast<int>(getChaptersByChapterType(type).size());
}

bool Scenario::checkHasAwardOnChapter(int chapterId) const {
  const auto chapter = getChapterById(chapterId);
  return chapter && chapter->checkHasAward();
}

void Scenario::setCurrentStage(StagePtr stage) {
  if (!stage) stage = getStageById(kFirstStageId);
  if (!stage) throw std::runtime_error("StageConfig Error");
  // chapterToShow needs the check point, so a stage without one leaves the current stage and
  // chapter unchanged.
  if (!stage->getCheckPoint()) return;
  _currentStage = _unPassedLastStage = stage;
  _currentChapter = chapterToShow(*stage);
  // The maximum never drops when an earlier stage is played again; only build sets it back to 1.
  _maxChapterId = std::max(_maxChapterId, _currentChapter->getId());
}

// The stage's own chapter, or the next one when the stage closes its chapter.
ChapterPtr Scenario::chapterToShow(const ScenarioStage& stage) const {
  const ChapterPtr own = stage.getCheckPoint()->getChapter();
  const ChapterPtr next = getChapterById(own->getId() + 1);
  if (!next || !stage.getEnabledAutoNextChapter()) return own;
  if (isHidden(stage.getStageType()) || stage.getStageId() == kFirstChapterLastStageId) {
    // Compares an id with a count, which relies on scenario chapters being numbered from 1 without
    // gaps. With 12 of them, a next id of 13 keeps the stage's own chapter.
    return next->getId() <= getChapterCountByChapterType(ChapterTypeScenario) ? next : own;
  }
  const auto newest = own->getNewestCheckPointByIsElite(stage.getIsElite());
  // Moves on when the newest check point of the stage's own track, normal or elite, has index 10
  // or more and is beaten.
  return newest && newest->getIndex() >= kLastCheckPointIndex && newest->isBeaten() ? next : own;
}

StagePtr Scenario::getLastNormalStage() const {
  const auto newest = _currentChapter ? _currentChapter->getNewestCheckPointByIsElite(false) : nullptr;
  // Gives the first stage of the newest normal check point, or null while no chapter is current or
  // it has no such point.
  return newest ? newest->getFirstStage() : nullptr;
}

CheckPointPtr Scenario::getLastEliteCheckPoint() const {
  CheckPointPtr last;
  // The map runs by ascending chapter id, so the last match lies in the highest chapter that has
  // an open elite check point.
  for (const auto& [id, chapter] : _allChapters) {
    if (!chapter->checkEliteOpened()) continue;
    for (const auto& point : chapter->getMainCheckPoints(true)) {
      if (point->getState() != CheckPointStateClose) last = point;
    }
  }
  return last;
}

bool Scenario::checkStageAutoNextChapterEnabled(ScenarioStage& stage) const {
  const auto chapter = getChapterById(stage.getStageChapterId());
  // An unknown chapter gives an empty track, which closes nothing; back() below needs at least one
  // entry.
  const auto track = chapter ? chapter->getMainCheckPoints(false) : ScenarioChapter::Track();
  const bool closesChapter =
      !track.empty() && track.back()->getFirstStage()->getStageId() == stage.getStageId();
  // Must run while the stage is still unpassed. The flag stays on the stage, so chapterToShow can
  // read it once the win has been synced; for a stage passed before, it is switched off.
  stage.setEnabledAutoNextChapter(closesChapter && !stage.getIsPassed());
  return stage.getEnabledAutoNextChapter();
}

}  // namespace client
