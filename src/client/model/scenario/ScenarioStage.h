#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/model/scenario/StageConfig.h"
#include "schema/AllConfig.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class InstanceData;
class SharedReport;
}  // namespace Trelvonic::Protocol

namespace client {

class StageCheckPoint;

// A stage of any mode: its table row joined with the player's record of it.
// Its neighbours are looked up by id, so one that is held across a login still finds them.
class ScenarioStage {
public:
  struct BuyState {
    bool canBuy = false;
    int buysLeft = 0;
  };

  explicit ScenarioStage(int stageId) { setStageId(stageId); }

  // Also takes the daily limit and the cost anew, as the running activities have them.
  void setStageId(int stageId);
  void setInstanceData(const proto::InstanceData& record);
  // Null until the server has sent a record.
  const proto::InstanceData* getInstanceData() const { return _instanceData.get(); }

  int getStageId() const { return _stageId; }
  // An empty row for an id that the table lacks.
  const cfg::StageConfig& row() const;
  std::string getStageName(bool withPosition = true) const;
  std::string getStagePosStr() const;
  const std::string& getStageDesc() const;
  std::string getStageConditionDesc() const;
  StageConfig::StageType getStageType() const;
  bool getIsElite() const { return StageConfig::isElite(getStageType()); }
  int getDifficultyType() const;
  int getStageChapterId() const;
  int getRequiredCharLevel() const;
  int getStageCharExp() const;
  int getStageCoin() const;
  int getBackground() const;
  int getHeadRes() const;
  int getEnterCD() const;
  std::vector<int> getDropShow() const;
  int getCost() const { return _cost; }

  bool getIsOpen() const { return _isOpen; }
  void setIsOpen(bool isOpen) { _isOpen = isOpen; }
  int getGrade() const { return _grade; }
  bool getIsPassed() const { return _isOpen && _grade == kPassedGrade; }
  // False changes nothing.
  void setIsPassed(bool isPassed);
  int getPassedCount() const;
  int64_t getLastEnterTime() const;

  int getLeftTimesToday() const { return _leftTimesToday; }
  int getBoughtCountToday() const;
  bool getPermitBuy() const;
  // The tries that the player's VIP level may buy in a day.
  int getBuyCount() const;
  BuyState getIsCanBuyToday() const;
  // 0 when the next try has no price.
  int getBuyPriceNow() const;

  std::shared_ptr<ScenarioStage> getPreStage() const;
  // Null for a stage outside every chapter.
  std::shared_ptr<StageCheckPoint> getCheckPoint() const;
  int getCheckPointIndex() const { return _place.index; }
  void setCheckPoint(int chapterId, bool onEliteTrack, int index) {
    _place = {chapterId, onEliteTrack, index};
  }

  bool getEnabledAutoNextChapter() const { return _enabledAutoNextChapter; }
  void setEnabledAutoNextChapter(bool isEnabled) { _enabledAutoNextChapter = isEnabled; }
  // Of a guild stage, in 1/10000.
  int getProgress() const { return _progress; }
  void setProgress(int progress) { _progress = progress; }
  int getActivityId() const { return _activityId; }
  void setActivityId(int activityId) { _activityId = activityId; }
  // The report of the first kill, or null.
  const proto::SharedReport* getReportInfo() const { return _reportInfo.get(); }
  void setReportInfo(const proto::SharedReport& report);

private:
  static constexpr int kPassedGrade = 2;

  struct Place {
    int chapterId = 0;
    bool onEliteTrack = false;
    int index = 0;
  };

  int _stageId = 0;
  int _cost = 0;
  int _leftTimesToday = 0;
  int _grade = 0;
  int _progress = 0;
  int _activityId = 0;
  bool _isOpen = false;
  bool _enabledAutoNextChapter = true;
  Place _place;
  std::shared_ptr<const proto::InstanceData> _instanceData;
  std::shared_ptr<const proto::SharedReport> _reportInfo;
};

using StagePtr = std::shared_ptr<ScenarioStage>;

}  // namespace client
