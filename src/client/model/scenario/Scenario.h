#pragma once

#include <map>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "client/model/Request.h"
#include "client/model/battle/BattleStart.h"
#include "client/model/scenario/ScenarioChapter.h"

namespace Trelvonic::Protocol {
class InstanceList;
}

namespace client {

// The campaign: every stage and chapter, how far the player has come, and fighting, buying tries and
// sweeping. Each login makes all stages, check points and chapters anew.
class Scenario : public base::Service<Scenario>, public base::Owner {
public:
  static constexpr int kFirstStageId = 1010011;

  Scenario();

  void update(const proto::InstanceList& instances);
  void parseClientSync(const proto::ClientSync& sync);

  // Null for an unknown id.
  StagePtr getStageById(int stageId) const;
  ChapterPtr getChapterById(int chapterId) const;
  const std::map<int, StagePtr>& getAllStages() const { return _allStages; }
  const std::map<int, ChapterPtr>& getAllChapters() const { return _allChapters; }
  std::vector<ChapterPtr> getChaptersByChapterType(StageConfig::ChapterType type) const;
  int getChapterCountByChapterType(StageConfig::ChapterType type) const;
  // The stage of that id, which is added when the table lacks it.
  StagePtr ensureStage(int stageId);
  bool checkHasAwardOnChapter(int chapterId) const;

  // Null stands for the first stage. A stage outside every chapter is ignored.
  void setCurrentStage(StagePtr stage);
  const StagePtr& getCurrentStage() const { return _currentStage; }
  const ChapterPtr& getCurrentChapter() const { return _currentChapter; }
  int getMaxChapterId() const { return _maxChapterId; }
  // The stage whose dialogues a battle plays.
  const StagePtr& getUnPassedLastStage() const { return _unPassedLastStage; }
  void setUnPassedLastStage(StagePtr stage) { _unPassedLastStage = std::move(stage); }
  StagePtr getLastNormalStage() const;
  CheckPointPtr getLastEliteCheckPoint() const;
  bool checkStageAutoNextChapterEnabled(ScenarioStage& stage) const;

  // Tells the player why not, and offers what would help.
  bool isStageCanFightNow(const StagePtr& stage);
  void reqPVEFightCheck(const StagePtr& stage);
  // A single purchase goes on to the fight.
  void reqForcibleBuyStage(const std::vector<StagePtr>& stages, bool isSingle = true);
  void reqForcibleBuyMultiStages(const std::vector<StagePtr>& stages);

  // Each stage once for every try that it has left.
  std::vector<StagePtr> getEliteStagesToHookByChapter(const ScenarioChapter& chapter) const;
  std::vector<StagePtr> getEliteStagesToBuyByChapter(const ScenarioChapter& chapter) const;
  int getVipFreeQuickFightCount() const;
  int getMaxQuickFightCountToday(const ScenarioStage& stage) const;
  void reqQuickFight(const StagePtr& stage, int count);

  int getBuyStageCount() const { return _buyStageCount; }
  void setBuyStageCount(int count) { _buyStageCount = count; }
  int getQuickFightCount() const { return _quickFightCount; }
  void setQuickFightCount(int count) { _quickFightCount = count; }

  // --- What the campaign screen and its sweep popup hear.
  // The stages' records have changed, and the map's flags with them.
  base::Signal<>& stagesChanged() { return _stagesChanged; }
  // The quests may have an award waiting.
  base::Signal<>& questsChanged() { return _questsChanged; }
  // The server has accepted a fight while no battle is shown.
  base::Signal<const fight::Stage&>& fightAccepted() { return _fightAccepted; }
  // After any answer to buying elite tries: the chapter whose sweep may be offered again, or null.
  base::Signal<const ScenarioChapter*>& eliteTriesBought() { return _eliteTriesBought; }
  // One sweep's block, before the inventory has applied it.
  base::Signal<const proto::ClientSync&>& swept() { return _swept; }
  // The sweep popup starts over: the tickets have run out, or the stamina has changed.
  base::Signal<>& sweepsReset() { return _sweepsReset; }

private:
  void build();
  StagePtr applyInstance(const proto::InstanceData& record);
  ChapterPtr chapterToShow(const ScenarioStage& stage) const;
  StagePtr aimAt(const StagePtr& held);
  void offerAnotherTry(const StagePtr& stage);

  void onFightCheckResult(const proto::FightErrorBS2CS& reply);
  void onForcibleBuyStageResult(const proto::ReqForcibleBuyStageResult& reply);
  void onQuickFightResult(const proto::QuickFightInstanceResultS2C& reply);
  void fightBoughtStage(const proto::ReqForcibleBuyStageResult& reply);
  void offerEliteSweepAgain();

  std::map<int, StagePtr> _allStages;
  std::map<int, ChapterPtr> _allChapters;
  int _maxChapterId = 1;
  ChapterPtr _currentChapter;
  StagePtr _currentStage;
  StagePtr _unPassedLastStage;
  int _buyStageCount = 0;
  int _quickFightCount = 0;
  Request<proto::FightErrorBS2CS> _fightCheck;
  Request<proto::ReqForcibleBuyStageResult> _buyTries;
  Request<proto::QuickFightInstanceResultS2C> _sweep;
  base::Signal<> _stagesChanged;
  base::Signal<> _questsChanged;
  base::Signal<const fight::Stage&> _fightAccepted;
  base::Signal<const ScenarioChapter*> _eliteTriesBought;
  base::Signal<const proto::ClientSync&> _swept;
  base::Signal<> _sweepsReset;
  StagePtr _stage;  // Of the last fight check.
  std::vector<StagePtr> _stagesToBuy;
  bool _isSingleBuy = true;
};

}  // namespace client
