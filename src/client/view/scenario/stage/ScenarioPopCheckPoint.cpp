/*
 * Shows the stages of one check point as difficulties and hands the chosen one to the host for a
 * fight or a sweep. The constructor binds the controls first, then settles _difficulty, because
 * the head and the labels are read from the stage it points to. Later choices pass through
 * selectDifficultyType, which marks the button, tells the check point and refills the labels.
 * _difficulty counts from 1 while the stage list counts from 0, and selectedStage() looks the
 * stage up afresh at each call.
 */
#include "client/view/scenario/stage/ScenarioPopCheckPoint.h"

#include <algorithm>

#include "base/Utf8.h"
#include "client/framework/Localization.h"
#include "client/manager/GuideManager.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/battle/BattleReportShare.h"
#include "client/model/hub/GameData.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/component/card/DropRow.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/report.pb.h"

namespace client {
using namespace engine;
using namespace StageConfig;
namespace {

constexpr int kPriority = -256;
constexpr DropRow::Options kDropRow{.cellWidth = 100, .touchPriority = -300};
constexpr float kHeadScale = 0.5;
constexpr float kConditionRightEdge = 600;
// These keep a row centred when it has fewer members.
constexpr float kStarShift = 35;
constexpr float kDifficultyShift = 90;
constexpr float kLoneFightShift = 105;

constexpr int kGuideFight = 108002;
constexpr int kGuideEasy = 108301;
constexpr int kGuideSweep = 108401;

constexpr const char* kDifficultyNames[] = {"difficulty_easy", "difficulty_normal", "difficulty_hard"};

void shiftRight(Node& node, float points) { node.setPositionX(node.position().x + points); }

// Goes by whole UTF-8 characters, as splitting by bytes would tear multi-byte names apart. "AB"
// becomes "A B ", with a space after the last character too.
std::string spacedOut(std::string_view name) {
  std::string spaced;
  for (const auto character : base::utf8::characters(name)) spaced.append(character).push_back(' ');
  return spaced;
}

}  // namespace

ScenarioPopCheckPoint::ScenarioPopCheckPoint(CheckPointPtr checkPoint, base::Weak<StagePopupHost> host)
    : ModalPopup("ScenarioPopCheckPoint", kPriority),
      _checkPoint(std::move(checkPoint)),
      _host(std::move(host)) {
  Layout& layout = bindControls();
  if (_checkPoint->getStageType() != StageTypeNormal) {
    // With the sweep button hidden, the fight button moves towards the middle of the row.
    shiftRight(*_btnGoFight, kLoneFightShift);
    _btnAutoFight->setVisible(false);
  }
  offerDifficulties(layout);
  updateInfoShow();
  showHead(layout.get("nodeHeadContainer"));
  _executeNewBird();
}

Layout& ScenarioPopCheckPoint::bindControls() {
  LayoutBinding binding(*this);
  binding.outlet("btnEasy", _difficultyButtons[0])
      .outlet("btnNormal", _difficultyButtons[1])
      .outlet("btnHard", _difficultyButtons[2])
      .outlet("btnGoFight", _btnGoFight)
      .outlet("btnAutoFight", _btnAutoFight)
      .outlet("labelStageName", _labelStageName)
      .outlet("labelCoin", _labelCoin)
      .outlet("labelExp", _labelExp)
      .outlet("labelCost", _labelCost)
      .outlet("labelTimes", _labelTimes)
      .outlet("labelAwardCondition", _labelAwardCondition)
      .outlet("labelWinCondition", _labelWinCondition)
      .outlet("labelPlayerName", _labelPlayerName)
      .outlet("nodeFirstKill", _nodeFirstKill)
      .on("goFightHandler", this, &ScenarioPopCheckPoint::goFightHandler)
      .on("guajiHandler", this, &ScenarioPopCheckPoint::guajiHandler)
      .on("firstKillReviewHandler", this, &ScenarioPopCheckPoint::firstKillReviewHandler)
      .on("cancelHandler", [this] { close(); });
  Layout& layout = loadLayout(binding, "popupBg");

  Node& dropContainer = layout.get("nodeDropContainer");
  _drops = dropContainer.add<DropRow>(dropContainer.size(), kDropRow);
  // Both values are taken once, before setWinConditionStr first moves the caption. Measured later,
  // they would include earlier shifts, and the line would creep left with each stage shown.
  _conditionX = _labelAwardCondition->position().x;
  _conditionRoom = kConditionRightEdge - _labelAwardCondition->worldBounds().x;

  _registNewBirdComponent(kGuideFight, _btnGoFight);
  _registNewBirdComponent(kGuideSweep, _btnAutoFight);
  for (int difficulty = DifficultyTypeEasy; Button * button : _difficultyButtons) {
    _registNewBirdComponent(kGuideEasy + difficulty - 1, button);
    // The difficulty is captured by value because the loop variable goes on counting and is gone
    // by the time of a tap.
    button->tapped.connect(this, [this, difficulty](Button&) { selectDifficultyType(difficulty); });
    // A locked difficulty takes no tap, but says what opens it.
    const auto isLockedUnder = [button](const Touch& touch) {
      // Touches on an enabled or hidden button are refused here, which leaves an enabled button
      // its own tap.
      return button->isVisibleInTree() && !button->isEnabled() && isHit(*button, touch.location);
    };
    // The name is that of the difficulty one below: for 3 the index is 1, "difficulty_normal"; for
    // 2 it is 0, "difficulty_easy". The lower bound keeps difficulty 1 from reading index -1.
    const std::string opener = kDifficultyNames[std::max(difficulty - 2, 0)];
    listenToTouches(*button,
                    {.priority = kPriority - 1,
                     .swallows = true,
                     .began = isLockedUnder,
                     .ended = [opener](const Touch&) {
                       prompts().toast(_tr("difficulty_after_%{difficulty}", {{"difficulty", _tr(opener)}}));
                     }});
    ++difficulty;
  }
  return layout;
}

// The first stage that is not passed is chosen, or else the last, unless the player has chosen before.
void ScenarioPopCheckPoint::offerDifficulties(Layout& layout) {
  const auto& stages = _checkPoint->getStages();
  // Stages beyond the hardest difficulty get no button or star. At least one stage is needed, or
  // _difficulty becomes 0 and selectedStage() throws.
  const int count = std::min<int>(stages.size(), DifficultyTypeHard);
  const int missing = DifficultyTypeHard - count;
  const int passedInARow = std::ranges::find_if_not(stages, &ScenarioStage::getIsPassed) - stages.begin();
  // With the first two of three stages passed, passedInARow is 2 and reached is 3. With all three
  // passed, 4 is cut back to 3.
  const int reached = std::min(passedInARow + 1, count);

  _difficulty = reached;
  // A single stage has two missing, so the stars move by 70 and its button by 180.
  shiftRight(layout.get("titleStarCon"), kStarShift * missing);
  for (int i = 0; i < count; ++i) {
    const bool isPassed = stages[i]->getIsPassed();
    auto& star = layout.get<Sprite>("star" + std::to_string(i + 1));
    star.setVisible(true);
    star.setGray(!isPassed);
    Button& button = *_difficultyButtons[i];
    shiftRight(button, kDifficultyShift * missing);
    button.setVisible(true);
    // A passed stage stays open even behind a gap: with only 1 and 3 passed, reached is 2, yet
    // button 3 is enabled as well.
    button.setEnabled(isPassed || i < reached);
    if (stages[i] == _checkPoint->getSelectedStage()) _difficulty = i + 1;
  }
  selectButtonByIdx(_difficulty);
}

void ScenarioPopCheckPoint::showHead(Node& container) {
  const int headRes = selectedStage()->getHeadRes();
  // Without a head picture the container stays empty.
  if (headRes <= 0) return;
  if (Node* head = _res(headRes).showIn(container, container.size().center())) head->setScale(kHeadScale);
}

void ScenarioPopCheckPoint::selectDifficultyType(std::optional<int> difficulty) {
  // A difficulty out of range is dropped, not clamped: with a highest grade of 2, a request for 3
  // changes nothing.
  if (!difficulty || *difficulty < DifficultyTypeEasy ||
      *difficulty > std::min(_checkPoint->getMaxGrade(), DifficultyTypeHard))
    return;
  _executeNewBird();
  _difficulty = *difficulty;
  selectButtonByIdx(_difficulty);
  // Goes to the present check point, not the stored one, so that the choice outlives a reconnect;
  // offerDifficulties reads it back for the next popup.
  checkPoint()->setSelectedStage(selectedStage());
  updateInfoShow();
}

void ScenarioPopCheckPoint::selectButtonByIdx(int difficulty) {
  // A disabled button is never marked, even when its difficulty is the one asked for.
  for (int each = DifficultyTypeEasy; Button * button : _difficultyButtons)
    button->setSelected(each++ == difficulty && button->isEnabled());
}

void ScenarioPopCheckPoint::updateInfoShow() {
  const StagePtr stage = selectedStage();
  const auto* report = stage->getReportInfo();
  _nodeFirstKill->setVisible(report != nullptr);
  if (report) _labelPlayerName->setText(report->attacker().name());
  _drops->show(stage->getDropShow());
  setWinConditionStr(stage->getStageConditionDesc());
  _labelStageName->setText(spacedOut(stage->getStageName(false)));
  _labelCoin->setText(std::to_string(stage->getStageCoin()));
  _labelExp->setText(std::to_string(stage->getStageCharExp()));
  _labelCost->setText(_tr("energy_%{count}", {{"count", stage->getCost()}}));

  const int triesLeft = stage->getLeftTimesToday();
  // A negative number of tries means no daily limit; 0 means that they are used up.
  _labelTimes->setText(triesLeft < 0 ? _tr("left_times_unlimited")
                                     : _tr("left_times_%{count}", {{"count", triesLeft}}));
  const StagePtr previous = stage->getPreStage();
  // A stage that is not open counts as locked only while the one before it is unpassed; without a
  // previous stage it is not locked.
  const bool isLocked = !stage->getIsOpen() && previous && !previous->getIsPassed();
  // With no tries left the fight stays on offer if more may be bought. The sweep button ignores
  // the tries altogether.
  _btnGoFight->setEnabled(!isLocked && (triesLeft != 0 || stage->getPermitBuy()));
  _btnAutoFight->setEnabled(!isLocked);
}

void ScenarioPopCheckPoint::setWinConditionStr(const std::string& text) {
  // The text goes in before anything is measured, since the label's width depends on it.
  _labelWinCondition->setText(text);
  const float captionWidth = _labelAwardCondition->size().width;
  // With room for 480, a caption of 120 and a text of 400 are 40 too long, so both move 40 left
  // and the text still starts where the caption ends. A shorter line gives 0 and stays at
  // _conditionX.
  const float excess = std::max(captionWidth + _labelWinCondition->size().width - _conditionRoom, 0.f);
  _labelAwardCondition->setPositionX(_conditionX - excess);
  _labelWinCondition->setPositionX(_conditionX - excess + captionWidth);
}

void ScenarioPopCheckPoint::goFightHandler() {
  const StagePtr stage = selectedStage();
  if (Scenario::Instance().isStageCanFightNow(stage) && _host) _host->reqPVEFightCheck(stage);
}

void ScenarioPopCheckPoint::guajiHandler() {
  if (!gameData().checkSystemOpenCondition(Feature::Sweep, true)) return;
  // The host gets the stage while the popup is still open; if the host is gone, the popup merely
  // closes.
  if (_host) _host->alertQuickFight(selectedStage());
  close();
}

void ScenarioPopCheckPoint::firstKillReviewHandler() {
  const StagePtr stage = selectedStage();
  const auto* report = stage->getReportInfo();
  if (!report) return;
  BattleReportShare::Instance().reqBattleReview(report->view(), report->ft());
  Scenario::Instance().setCurrentStage(stage);
}

// A reconnect under the popup replaces every check point; the old one's stages know the way to the new.
CheckPointPtr ScenarioPopCheckPoint::checkPoint() const {
  // When the first stage knows no check point, the popup carries on with the one it was given.
  const CheckPointPtr present = _checkPoint->getFirstStage()->getCheckPoint();
  return present ? present : _checkPoint;
}

}  // namespace client
