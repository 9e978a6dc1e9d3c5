/*
 * Runs the campaign screen, from choosing a chapter and track to starting a fight or a sweep. The
 * constructor, the tabs and the track button all go through goToChapter, which stores the chapter
 * id and track and then brings the chest, tip, weather, buttons and map into line with them.
 * Requests to fight go out through the controller, and the campaign's signals bring changes back
 * to the map and badges. A new chapter adds a timed sequence: a waiting award is held back, the
 * story is told, then the guide runs and the award returns.
 */
#include "client/view/scenario/ScenarioView.h"

#include <algorithm>
#include <utility>

#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/controller/scenario/ScenarioController.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/quest/Quest.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/popup/Common.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipPic.h"
#include "client/view/scenario/ChapterTabs.h"
#include "client/view/scenario/HiddenStageTip.h"
#include "client/view/scenario/award/StarBox.h"
#include "client/view/scenario/map/MapWeather.h"
#include "client/view/scenario/map/ScenarioMapView.h"
#include "client/view/scenario/stage/EliteTriesOffer.h"
#include "client/view/scenario/stage/ScenarioDialogView.h"
#include "client/view/scenario/stage/ScenarioPopCheckPoint.h"
#include "client/view/scenario/stage/ScenarioPopQuickFight.h"
#include "config/campaign.pb.h"
#include "engine/core/NotificationCenter.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Widget.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPopupZ = 100;
constexpr int kDialogueZ = 999;
constexpr int kHelpZ = 1000;

constexpr int kEliteButtonComponent = 108003;
constexpr int kCardsButtonComponent = 108501;
constexpr int kHelpBox = 1001;

// A lower priority number is served earlier. On entry the normal button at -200 comes before the
// mask at -140, which comes before controls at -128 and the drag guard at -126.
constexpr int kEntryMaskOpacity = 80;
constexpr int kEntryMaskPriority = -140;
// Under the entry mask the normal button still answers. Once the screen is in place it stands with the other
// controls, behind the popups that cover it, so that a tap on a popup never switches the track beneath.
constexpr int kNormalButtonEntryPriority = -200;
constexpr int kControlsPriority = -128;
// Before the flags, which hand their touches straight to the scroll view.
constexpr int kDragGuardPriority = -126;
constexpr float kBottomMenuReach = 135;
constexpr double kIntroDelay = 0.25;

Scenario& scenario() { return Scenario::Instance(); }

// This is the normal track's first stage, whichever track is on show. A chapter with no check
// points makes at(0) throw.
StagePtr firstStageOf(const ScenarioChapter& chapter) {
  return chapter.getNormalCheckPoints().at(0)->getFirstStage();
}

// The chapter and track last fought on, unless that fight has opened the next chapter.
std::pair<ChapterPtr, bool> trackAtEntry() {
  const StagePtr& last = scenario().getUnPassedLastStage();
  const ChapterPtr chapter = scenario().getChapterById(last->getStageChapterId());
  // If the last stage is passed and opens the next chapter, the screen starts at the current
  // chapter instead. The same fallback serves when the stage's chapter is not found.
  if (chapter && !(last->getIsPassed() && last->getEnabledAutoNextChapter()))
    return {chapter, last->getIsElite()};
  return {scenario().getCurrentChapter(), scenario().getCurrentStage()->getIsElite()};
}

void showBadge(Node& place, bool isShown) {
  // The place is emptied first, so repeated refreshes never stack two badges, and a badge no
  // longer due goes away.
  place.removeAllChildren();
  if (isShown) place.add<TipPic>();
}

// A popup that has been closed lives on until the frame ends.
bool isOpen(const Node* popup) { return popup && popup->parent(); }

}  // namespace

ScenarioView::ScenarioView(base::Weak<ScenarioController> controller) : ViewWithEave("ScenarioView") {
  Guide::Instance().removeGuideLayer();
  _entryMask = add<Mask>(MaskOptions{.opacity = kEntryMaskOpacity, .priority = kEntryMaskPriority});
  setDelegate(std::move(controller));
  setTitleTextureName("#scenario-image-paibian3.png");
  setHelpEnabled(false);
  // The controls have to exist before the lines below, which use the buttons and, through
  // goToChapter, the chest, tip, weather and scroll view.
  loadControls();
  setTouchPriorityWithin(*_btnNormal, kNormalButtonEntryPriority);
  ChapterTabs::fill(getTabMenu());
  // The badges need their own call here, because goToChapter refreshes them only when it shows the
  // normal track.
  refreshChapterTip();
  const auto [chapter, isElite] = trackAtEntry();
  goToChapter(*chapter, isElite);
  refreshTaskTip();
  guardMapDrags();

  _registNewBirdComponent(kEliteButtonComponent, _btnElite);
  _registNewBirdComponent(kCardsButtonComponent, _btnCards);
  ChapterTabs::offerToGuide(getTabMenu());
  notifications().observe(kGuideTrigger, this, &ScenarioView::initGuides);
  listenToCampaign();
}

void ScenarioView::listenToCampaign() {
  listen(scenario().stagesChanged(), &ScenarioView::updateMapFlags);
  listen(scenario().questsChanged(), &ScenarioView::refreshTaskTip);
  // reqPVEFightCheck merely passes a request to the controller; the battle starts from this
  // signal.
  listen(scenario().fightAccepted(),
         [this](const fight::Stage& fight) { getDelegate()->startBattle(fight); });
  listen(scenario().eliteTriesBought(), &ScenarioView::onEliteTriesBought);
}

void ScenarioView::loadControls() {
  Node* weatherPlace = nullptr;
  Node* starBoxPlace = nullptr;
  Node* hiddenTipPlace = nullptr;
  LayoutBinding binding(*this);
  binding.outlet("mapWindow", _scrollView)
      .outlet("weatherPlace", weatherPlace)
      .outlet("starBoxPlace", starBoxPlace)
      .outlet("hiddenTipPlace", hiddenTipPlace)
      .outlet("btnElite", _btnElite)
      .outlet("btnNormal", _btnNormal)
      .outlet("btnEliteSweep", _btnEliteSweep)
      .outlet("btnCards", _btnCards)
      .outlet("cardBadge", _cardBadge)
      .outlet("questBadge", _questBadge)
      .on("trackHandler", this, &ScenarioView::toggleTrack)
      .on("eliteSweepHandler", [this] { alertHookEliteChapter(*getCurrentShowChapter()); })
      .on("questHandler", [this] { getDelegate()->enterQuest(); })
      .on("cardsHandler", [this] { getDelegate()->enterPlaystates(); });
  // The outlets are null until the layout is loaded, so the children below can be placed only
  // after this line.
  addChild(Layouts::Instance().load("ScenarioView.ccbi", binding));
  _weather = weatherPlace->add<MapWeather>();
  _starBox = starBoxPlace->add<StarBox>(base::Callback<void()>(this, &ScenarioView::openChapterAward));
  _hiddenStageTip = hiddenTipPlace->add<HiddenStageTip>();
  _dialogueLayer = addChild(make<Node>(), kDialogueZ);
}

// The map keeps still under a touch that is meant for the bottom menu or for the guide.
void ScenarioView::guardMapDrags() {
  const auto hold = [this](const Touch& touch) {
    // With a reach of 135, a touch at height 100 stops the map and one at 200 leaves it alone,
    // unless dragging is disabled or a guide layer is up.
    if (touch.location.y < kBottomMenuReach || !_isMapDragEnabled || Guide::Instance().getGuideLayer())
      _scrollView->setTouchEnabled(false);
    return true;
  };
  const auto release = [this](const Touch&) {
    // While dragging is disabled the map stays still after the touch ends, until something enables
    // the scroll view again, as popCheckPoint does.
    if (_isMapDragEnabled) _scrollView->setTouchEnabled(true);
  };
  listenToTouches(*this,
                  {.priority = kDragGuardPriority, .began = hold, .ended = release, .cancelled = release});
}

void ScenarioView::initGuides() {
  _entryMask.remove();
  setTouchPriorityWithin(*_btnNormal, kControlsPriority);
  // A new chapter does not start the guide here, since showIntro does so once the story is over,
  // or at once if there is none.
  if (getCurrentShowChapter()->isNewChapter()) return lookAtFirstFlag();
  _executeNewBird();
}

void ScenarioView::onHelpHandler() {
  ViewWithEave::onHelpHandler();
  addChild(make<HelpView>(), kHelpZ)->addHelpBox(kHelpBox);
}

// --- Chapters and tracks.

ChapterPtr ScenarioView::getCurrentShowChapter() const { return scenario().getChapterById(_chapterId); }

void ScenarioView::goToChapter(const ScenarioChapter& chapter, bool isElite, ChapterEntry entry) {
  // Both fields are set before anything is shown, because the helpers called below read them
  // rather than take them as arguments.
  _chapterId = chapter.getId();
  _isElite = isElite;
  _starBox->setVisible(!isElite);
  if (!isElite) {
    _starBox->setStars(chapter.getStars());
    updateBoxStateByChapterId(_chapterId);
  }
  _hiddenStageTip->show(chapter);
  _weather->show(chapter.getEffectType());
  getTabMenu().setItemSelectedByIndex(_chapterId);
  showTrackButtons(chapter);
  showMap(chapter, entry);

  // An award held for the chapter being left is given back before the new one may hold it again.
  // The timers are cancelled because their callbacks read _chapterId when they fire, and would
  // otherwise act on the chapter now shown.
  releaseAward();
  _pendingIntro.cancel();
  _awardHold.cancel();
  if (!chapter.isNewChapter()) return;
  // The screen's arrival opens the award's popup once this has been built.
  _awardHold = scheduleOnce(0, [this] { holdBackAward(); });
  _pendingIntro = scheduleOnce(kIntroDelay, [this] { showIntro(); });
}

void ScenarioView::showTrackButtons(const ScenarioChapter& chapter) {
  // Without an elite track all three buttons hide. With one, the normal track offers the elite
  // button if that feature is open, and the elite track offers the normal and sweep buttons.
  const bool hasEliteTrack = chapter.checkEliteOpened();
  _btnElite->setVisible(hasEliteTrack && !_isElite &&
                        gameData().checkSystemOpenCondition(Feature::EliteStage, false));
  _btnNormal->setVisible(hasEliteTrack && _isElite);
  _btnEliteSweep->setVisible(hasEliteTrack && _isElite);
}

void ScenarioView::showMap(const ScenarioChapter& chapter, ChapterEntry entry) {
  const auto map = make<ScenarioMapView>(this, chapter, _isElite);
  _scrollView->setContainer(map);
  _map = map.get();
  // The old map holds on to its pictures until the frame ends.
  scheduleOnce(0, [] { FrameCache::Instance().removeUnused(); });

  // Without a newest check point, or when none is asked for, the map turns to the campaign's
  // current stage.
  const CheckPointPtr newest = entry.lookAtNewest ? chapter.getNewestCheckPointByIsElite(_isElite) : nullptr;
  map->lookAtMapFlagByStage(newest ? newest->getFirstStage() : scenario().getCurrentStage(),
                            {.mark = entry.mark, .autoPop = entry.autoPop});
}

void ScenarioView::showIntro() {
  const base::Callback<void()> runGuide{this, [this] {
                                          _executeNewBird();
                                          releaseAward();
                                        }};
  const auto* story = AllConfig::worldview().find(_chapterId);
  // Without a story for this chapter nothing has to be waited for, so the guide starts immediately
  // and the map is not turned to the first flag.
  if (!story) return runGuide();
  _dialogueLayer->removeAllChildren();
  _dialogueLayer->add<ScenarioDialogView>(story->desc(), story->illustration_pic(),
                                          StageConfig::DialogueTypeChapter, runGuide);
  lookAtFirstFlag();
}

void ScenarioView::holdBackAward() {
  MainTaskAwardPopup* popup = Quest::Instance().getGlobalMainTaskAwardPopView();
  // This is the same test for a story that showIntro makes, so an award is held only when a story
  // will be told. The flag is set only after a popup was really dismissed.
  if (!popup || !AllConfig::worldview().find(_chapterId)) return;
  popup->dismiss();
  _isAwardHeld = true;
}

void ScenarioView::releaseAward() {
  // The flag is cleared as it is read, so an award held once is brought back once, whether the
  // story's end or a change of chapter comes first.
  if (std::exchange(_isAwardHeld, false)) Quest::Instance().alertMainTaskAwardPop();
}

void ScenarioView::lookAtFirstFlag() { _map->lookAtMapFlagByStage(firstStageOf(*getCurrentShowChapter())); }

bool ScenarioView::tabControlOnClick(int index) {
  ViewWithEave::tabControlOnClick(index);
  // The index counts from 0, so the first tab gives chapter 1. A tab always leads to the normal
  // track, even from the elite one.
  const ChapterPtr chapter = scenario().getChapterById(index + 1);
  // The current stage moves into the chosen chapter before the map is built, because showMap falls
  // back on it when there is no newest check point.
  scenario().setCurrentStage(firstStageOf(*chapter));
  goToChapter(*chapter, false, {.lookAtNewest = true});
  _executeNewBird();
  return true;
}

void ScenarioView::toggleTrack() {
  goToChapter(*getCurrentShowChapter(), !_isElite);
  // goToChapter has already stored the new track, so this is true just after a switch from normal
  // to elite.
  if (_isElite) _executeNewBird();
}

void ScenarioView::updateMapFlags() {
  if (_map) _map->updateMapFlags();
}

// --- Red dots and chests.

void ScenarioView::refreshTaskTip() {
  const auto canImprove = [](const CardPtr& card) { return package().checkCardHasTip(*card); };
  showBadge(*_cardBadge, std::ranges::any_of(package().getBattleCards(), canImprove));
  showBadge(*_questBadge, Quest::Instance().hasNewAward().any);
}

void ScenarioView::refreshChapterTip() { ChapterTabs::refreshBadges(getTabMenu()); }

void ScenarioView::updateBoxStateByChapterId(int chapterId) {
  refreshChapterTip();
  _starBox->setAwardWaiting(scenario().checkHasAwardOnChapter(chapterId));
}

void ScenarioView::openChapterAward() {
  ModalPopup::open<ChapterAwardView>(_chapterId, _starBox->getStars()).setDelegate(this);
}

// --- Fighting.

void ScenarioView::popCheckPoint(const CheckPointPtr& checkPoint, std::optional<int> difficulty) {
  if (isOpen(_popView.get())) return;
  auto& popup = ModalPopup::open<ScenarioPopCheckPoint>(checkPoint, this);
  _popView = &popup;
  popup.selectDifficultyType(difficulty);
  // Both lines are needed: the first lets later touches move the map, and the second undoes a stop
  // made while dragging was disabled, which the guard's release would not have lifted.
  setMapDragEnabled(true);
  _scrollView->setTouchEnabled(true);
}

void ScenarioView::reqPVEFightCheck(const StagePtr& stage) { getDelegate()->reqPVEFightCheck(stage); }

// --- Sweeping.

void ScenarioView::alertQuickFight(const StagePtr& stage) {
  // One passed stage is swept as a list of one, through the same popup as a whole elite chapter. A
  // stage not yet passed gets only a message.
  if (stage->getIsPassed()) return openSweep({stage});
  runningScene().addChildView(PopupView::createTextPopup(_tr("can_saodang_after_pass_curstage"), {}, true),
                              kPopupZ);
}

void ScenarioView::alertLineUp(const std::string& text) {
  const PopupView::Action toLineUp(this, [this] {
    // The controller is looked up when the player chooses the action, not when the popup is made,
    // since it is held weakly and may be gone by then.
    if (ScenarioController* controller = getDelegate()) controller->enterPlaystates();
  });
  runningScene().addChildView(PopupView::createTextPopup(text, toLineUp), kPopupZ);
}

void ScenarioView::alertNotEnoughMoney() {
  runningScene().addChildView(PopupView::createTextPopup(_tr("not enough money"), {}, true), kPopupZ);
}

void ScenarioView::alertHookEliteChapter(const ScenarioChapter& chapter) {
  std::vector<StagePtr> stages = scenario().getEliteStagesToHookByChapter(chapter);
  // With no stage left to sweep, tries are offered instead. Buying them leads through
  // onEliteTriesBought back to this method, which then looks for stages again.
  if (stages.empty()) return offerEliteTries(chapter, *this, GoldCheck::ByServer);
  openSweep(std::move(stages));
}

void ScenarioView::openSweep(std::vector<StagePtr> stages) {
  // The list must not be empty, as front() is read here. Only the first stage's cost counts: if it
  // is 6, a spirit of 5 leads to the offer to buy more and a spirit of 6 opens the sweep.
  if (player().getSpirit() < stages.front()->getCost()) return Common::CommonFastBuySpirit();
  _popQuickFightView = &ModalPopup::open<ScenarioPopQuickFight>(std::move(stages), this);
}

// While the sweep popup is open, the player goes on from there.
void ScenarioView::onEliteTriesBought(const ScenarioChapter* chapter) {
  updateMapFlags();
  // A null chapter refreshes the flags and goes no further.
  if (chapter && !isOpen(_popQuickFightView.get())) alertHookEliteChapter(*chapter);
}

void ScenarioView::reqQuickFight(const StagePtr& stage, int count) {
  getDelegate()->reqQuickFight(stage, count);
}

}  // namespace client
