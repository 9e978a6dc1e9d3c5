#pragma once

#include <cstdint>
#include <memory>

#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class GuildInstanceRecord;
}

namespace client {

class ScenarioChapter;

// The chapter that the guild has opened, and how much of it is beaten.
class GuildStageInstance {
public:
  // A whole boss, and so a whole stage.
  static constexpr int kFullProgress = 10000;

  // Also opens, closes and sets the progress of the chapter's stages in the campaign.
  void update(const proto::GuildInstanceRecord& record);

  int getCurrentStageId() const { return _currentStageId; }
  int64_t getCloseTime() const { return _closeTime; }
  // The share of the current boss that is beaten, out of kFullProgress.
  int getBossHp() const { return _bossDamage; }
  // Looked up anew each time, since every login rebuilds the chapters. Null while none is open.
  std::shared_ptr<ScenarioChapter> getChapter() const;
  // Whole percent of the chapter.
  int getProgress() const { return _progress; }

private:
  int _currentStageId = 0;
  int64_t _closeTime = 0;
  int _bossDamage = 0;
  int _chapterId = 0;
  int _progress = 0;
};

}  // namespace client
