#pragma once

#include "client/model/battle/BattleStart.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "client/view/component/scene/Mask.h"
#include "client/view/scenario/ChapterMapHost.h"
#include "client/view/scenario/StagePopupHost.h"
#include "client/view/scenario/SweepPopupHost.h"
#include "client/view/scenario/award/ChapterAwardView.h"

namespace client {

class HiddenStageTip;
class MapWeather;
class ScenarioController;
class ScenarioMapView;
class ScenarioPopCheckPoint;
class ScenarioPopQuickFight;
class StarBox;

// Where a chapter's map turns when it is shown: to the current stage, unless `lookAtNewest`.
struct ChapterEntry {
  bool mark = false;
  bool autoPop = false;
  bool lookAtNewest = false;
};

// The campaign screen: one track of one chapter as a map, under the chapters' tabs. It remembers the chapter
// by id alone, since every login makes the chapters anew.
class ScenarioView : public ViewWithEave,
                     public WithDelegate<ScenarioController>,
                     public ChapterMapHost,
                     public StagePopupHost,
                     public SweepPopupHost,
                     public ChapterAwardDelegate {
public:
  explicit ScenarioView(base::Weak<ScenarioController> controller);

  void goToChapter(const ScenarioChapter& chapter, bool isElite, ChapterEntry entry = {});
  ChapterPtr getCurrentShowChapter() const;
  bool getMapDragEnabled() const { return _isMapDragEnabled; }
  void setMapDragEnabled(bool isEnabled) { _isMapDragEnabled = isEnabled; }

  void onHelpHandler() override;
  bool tabControlOnClick(int index) override;

  void refreshTaskTip();
  void alertHookEliteChapter(const ScenarioChapter& chapter);
  // The line-up lacks cards or a leader: the popup offers the line-up screen.
  void alertLineUp(const std::string& text);
  void alertNotEnoughMoney();

  // --- For the map and the popups.
  engine::ScrollView& getScrollView() const override { return *_scrollView; }
  void popCheckPoint(const CheckPointPtr& checkPoint, std::optional<int> difficulty) override;
  void reqPVEFightCheck(const StagePtr& stage) override;
  void alertQuickFight(const StagePtr& stage) override;
  void reqQuickFight(const StagePtr& stage, int count) override;
  void updateMapFlags() override;
  void refreshChapterTip() override;
  void updateBoxStateByChapterId(int chapterId) override;

private:
  void loadControls();
  void listenToCampaign();
  void onEliteTriesBought(const ScenarioChapter* chapter);
  void guardMapDrags();
  void initGuides();

  void showTrackButtons(const ScenarioChapter& chapter);
  void showMap(const ScenarioChapter& chapter, ChapterEntry entry);
  void showIntro();
  // A finished main task's award, claimed over the chapter's story, would float its gains over the story's
  // words: its popup waits until the story has been read.
  void holdBackAward();
  void releaseAward();
  void lookAtFirstFlag();
  void toggleTrack();

  void openChapterAward();
  void openSweep(std::vector<StagePtr> stages);

  int _chapterId = 0;
  bool _isElite = false;
  bool _isMapDragEnabled = true;
  Mask::Handle _entryMask;
  engine::Timer _pendingIntro;
  engine::Timer _awardHold;
  bool _isAwardHeld = false;

  engine::ScrollView* _scrollView = nullptr;
  base::Weak<ScenarioMapView> _map;
  MapWeather* _weather = nullptr;
  StarBox* _starBox = nullptr;
  HiddenStageTip* _hiddenStageTip = nullptr;
  engine::Node* _btnElite = nullptr;
  engine::Node* _btnNormal = nullptr;
  engine::Node* _btnEliteSweep = nullptr;
  engine::Node* _btnCards = nullptr;
  engine::Node* _cardBadge = nullptr;
  engine::Node* _questBadge = nullptr;
  engine::Node* _dialogueLayer = nullptr;
  base::Weak<ScenarioPopCheckPoint> _popView;
  base::Weak<ScenarioPopQuickFight> _popQuickFightView;
};

}  // namespace client
