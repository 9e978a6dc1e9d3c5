#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/model/scenario/StageCheckPoint.h"

namespace client {

class Scenario;

// One map of the campaign or of the guild stages, with its normal and its elite track.
class ScenarioChapter {
public:
  using Track = std::vector<CheckPointPtr>;

  struct Stars {
    int earned = 0;
    int total = 0;
  };

  ScenarioChapter(const Scenario& scenario, int chapterId);

  int getId() const { return _id; }
  const cfg::ChapterConfig& row() const;
  const std::string& getName() const;
  StageConfig::ChapterEffect getEffectType() const;
  StageConfig::ChapterType getChapterType() const;
  int getChapterResId() const;

  // The check point of index n is element n - 1.
  const Track& getNormalCheckPoints() const { return _normalCheckPoints; }
  const Track& getEliteCheckPoints() const { return _eliteCheckPoints; }
  const Track& getTrack(bool isElite) const { return isElite ? _eliteCheckPoints : _normalCheckPoints; }
  // The track without its hidden check points.
  Track getMainCheckPoints(bool isElite) const;
  CheckPointPtr getNewestCheckPointByIsElite(bool isElite) const;

  bool isNewChapter() const;
  bool checkEliteOpened() const;
  Stars getStars() const;
  bool checkHasAward() const;

private:
  Track buildTrack(const Scenario& scenario, bool isElite) const;

  int _id;
  Track _normalCheckPoints;
  Track _eliteCheckPoints;
};

using ChapterPtr = std::shared_ptr<ScenarioChapter>;

}  // namespace client
