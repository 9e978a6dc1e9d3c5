/*
 * Runs the screen of the activity stages: a wheel picks the check point, four buttons pick its
 * difficulty, and the details follow. Either choice ends in updateInfoShow, which reads the model
 * again and sets the tries, the wait, the buttons and the drops. A timer counts the wait down each
 * second and calls the same refresh when it reaches zero. Fights and purchases go out through the
 * controller, and their results come back through signals of ActivityStages.
 */
#include "client/view/activity_stage/ActivityStagesView.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/controller/activity_stage/ActivityStageController.h"
#include "client/framework/Localization.h"
#include "client/helper/TimeText.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/AnotherTry.h"
#include "client/view/activity_stage/StageWheel.h"
#include "client/view/activity_stage/WheelAngle.h"
#include "client/view/component/card/DropRow.h"
#include "client/view/component/frames/ScreenBackKey.h"
#include "config/campaign.pb.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
using namespace StageConfig;
namespace {

// Indexed by difficulty - 1, like _columns. The names are also parts of the layout's outlet and
// handler names, so they have to match it.
constexpr std::array kDifficultyNames{"Easy", "Normal", "Hard", "Legend"};
constexpr DropRow::Options kDropRow{.cellWidth = 90, .touchPriority = -300};
constexpr char kUnknownWait[] = "-:--:--";

// A beat swells and shrinks in 0.3 s; two beats and the rest make a cycle of 3.6 s.
Action heartbeat() {
  constexpr double kBeatSeconds = 0.15, kRestSeconds = 3;
  const Action beat = sequence(scaleTo(kBeatSeconds, 1.15, 1.1), scaleTo(kBeatSeconds, 1));
  return repeatForever(sequence(repeat(beat, 2), delay(kRestSeconds)));
}

// The last one played, unless it is closed while another can be fought.
ActivityCheckPointPtr firstToShow(const ActivityStages& model) {
  // Guards the begin() below, which must not be read when there are no check points.
  if (model.getCheckPoints().empty()) return nullptr;
  const auto& current = model.getCurrentCheckPoint();
  const auto& usual = current ? current : model.getCheckPoints().begin()->second;
  const auto ready = model.getCheckPointsToChallenge();
  // A left time above zero means that the check point has yet to open. If none is ready either,
  // the usual one is shown with its wait.
  return usual->getLeftTime() > 0 && !ready.empty() ? ready.front() : usual;
}

}  // namespace

ActivityStagesView::ActivityStagesView() : BaseView("ActivityStagesView") {
  Guide::Instance().removeGuideLayer();
  loadLayout();
  listen(ActivityStages::Instance().fightAccepted(), [this](const fight::ActivityStage& fight) {
    if (auto* controller = getDelegate()) controller->startActivityBattle(fight);
  });
  listen(ActivityStages::Instance().triesBought(), &ActivityStagesView::updateInfoShow);
  // It has no back button; the back key leaves it as the framed screens are left.
  listenToBackKeyAsBack(*this, goBackFromScreen);
  // Comes before buildWheel, which turns the wheel to _checkPoint. The refresh that this sets off
  // may show the buy button, so the button is hidden after it.
  setCurrentCheckPoint(firstToShow(ActivityStages::Instance()));
  buildWheel();
  // Hidden until the details are first refreshed, and for good in a week without check points.
  _btnBuyCount->setVisible(false);
  if (!_checkPoint) return;

  showWait(kUnknownWait);
  // Forces the first tick through even when there is nothing to wait for. With _waitSeconds at 0
  // that tick writes zero and refreshes the details, which brings the buy button back; with 90 it
  // goes on to 89.
  _isCounting = true;
  schedule(1, [this] { countDown(); });
}

void ActivityStagesView::loadLayout() {
  LayoutBinding binding(*this);
  binding.outlet("btnStartBattle", _btnStartBattle)
      .outlet("btnBuyCount", _btnBuyCount)
      .outlet("labelOpenTime", _labelOpenTime)
      .outlet("labelLastTimes", _labelLastTimes)
      .outlet("labelWeekOpenTime", _labelWeekOpenTime)
      .outlet("labelCodition", _labelCodition)
      .outlet("nodeStageName", _nodeStageName)
      .outlet("nodeButtonsContainer", _nodeButtonsContainer)
      .on("goToStageHandler", this, &ActivityStagesView::goToStageHandler)
      .on("buyCountHandler", this, &ActivityStagesView::buyCountHandler);
  for (int difficulty = DifficultyTypeEasy; difficulty <= DifficultyTypeLegend; ++difficulty) {
    // For "Easy" this binds btnEasy, nodeEasyLevel, labelLevelEasy, labelCostEasy and
    // gotoEasyStageHandler. The handler copies the difficulty, as the loop variable is gone when
    // it runs.
    const std::string name = kDifficultyNames[difficulty - 1];
    DifficultyColumn& column = _columns[difficulty - 1];
    binding.outlet("btn" + name, column.button)
        .outlet("node" + name + "Level", column.lock)
        .outlet("labelLevel" + name, column.level)
        .outlet("labelCost" + name, column.cost)
        .on("goto" + name + "StageHandler", [this, difficulty] { gotoStageByDifficultyType(difficulty); });
  }
  Node& dropContainer =
      addChild(Layouts::Instance().load("ActivityStagesView.ccbi", binding))->get("nodeTableViewContainer");
  // The row takes its size from the container, so it can be made only once the layout is loaded.
  _drops = dropContainer.add<DropRow>(dropContainer.size(), kDropRow);
}

void ActivityStagesView::buildWheel() {
  const ActivityStages& model = ActivityStages::Instance();
  std::vector<ActivityCheckPointPtr> listed;
  for (const auto& [id, checkPoint] : model.getCheckPoints()) listed.push_back(checkPoint);
  // The position of _checkPoint in the same order as the wheel's list. With no check points both
  // are empty and it is 0.
  const int shown = std::ranges::find(listed, _checkPoint) - listed.begin();
  // Uses the angle kept when the player last left for a fight or a purchase, or 0 if there is
  // none. It has to be worked out before listed is moved into the wheel.
  const double angle = wheel::startingAngle(shown, listed.size(), model.getLastAngle().value_or(0));
  _wheel = _nodeButtonsContainer->add<StageWheel>(std::move(listed), angle);
  _wheel->chosen.connect(this, [this](const ActivityCheckPointPtr& top) { setCurrentCheckPoint(top); });
}

// --- The details.

void ActivityStagesView::setCurrentCheckPoint(const ActivityCheckPointPtr& checkPoint) {
  // A null check point keeps the details that are showing.
  if (!checkPoint) return;
  _checkPoint = checkPoint;
  showWait(kUnknownWait);
  _nodeStageName->removeAllChildren();
  _res(checkPoint->getStageNameResId()).showIn(*_nodeStageName);
  _labelWeekOpenTime->setText(_tr("stage_open_time") + checkPoint->getOpenTimeStr());

  // Starts at Easy, so a player below every required level still has a stage to look at. At level
  // 30, with 10, 25, 40 and 60 required, it ends at Normal.
  int hardestUnlocked = DifficultyTypeEasy;
  for (int difficulty = DifficultyTypeEasy; difficulty <= DifficultyTypeLegend; ++difficulty) {
    const DifficultyColumn& column = _columns[difficulty - 1];
    // The stage is used without a null check: a check point must have one for each of the four
    // difficulties.
    const StagePtr stage = checkPoint->getStageByDiffculty(difficulty);
    const bool isUnlocked = player().getLevel() >= stage->getRequiredCharLevel();
    if (isUnlocked) hardestUnlocked = difficulty;
    column.button->setEnabled(isUnlocked);
    column.lock->setVisible(!isUnlocked);
    column.level->setText(std::to_string(stage->getRequiredCharLevel()));
    column.cost->setText(stage->getCost() > 0 ? _tr("energy") + " " + std::to_string(stage->getCost()) : "");
  }
  // The difficulty last picked for this check point goes before the hardest unlocked one. The call
  // also refreshes the details, so it comes last.
  gotoStageByDifficultyType(checkPoint->getLastSelectedDifficulty().value_or(hardestUnlocked));
}

void ActivityStagesView::gotoStageByDifficultyType(int difficulty) {
  _difficulty = difficulty;
  _checkPoint->setLastSelectedDifficulty(difficulty);
  // Counts the difficulty along with the columns. A locked button is not marked, though
  // _difficulty may still name it.
  for (int each = DifficultyTypeEasy; const DifficultyColumn& column : _columns)
    column.button->setSelected(each++ == difficulty && column.button->isEnabled());
  updateInfoShow();
}

void ActivityStagesView::updateInfoShow() {
  if (!_checkPoint) return;
  const StagePtr stage = selectedStage();
  const int64_t untilOpen = _checkPoint->getLeftTime();
  // Zero is open; any other value is the time until opening.
  const bool isOpen = untilOpen == 0;
  _labelLastTimes->setText(
      _tr("today_left_times") +
      (isOpen ? fmt::format("{}/{}", stage->getLeftTimesToday(), stage->row().day_enter_limit()) : "--/--"));
  _btnBuyCount->setVisible(stage->getInstanceData() && isOpen && !isBelowEasyLevel());
  _btnBuyCount->setEnabled(isCanBuyCount());

  // One counter serves two waits: the cooldown of an open stage, or the time until a closed one
  // opens. Either keeps the fight button off.
  _waitSeconds = isOpen ? ActivityStageCheckPoint::getCooldownLeft(*stage) : untilOpen;
  _isCounting = _waitSeconds > 0;
  // While a wait runs, the label is left to countDown, which writes it at the next tick.
  if (!_isCounting) showWait(timeLeftText(0));
  _btnStartBattle->setEnabled(!_isCounting && !isBelowEasyLevel());

  _drops->show(stage->getDropShow());
  _labelCodition->setText(_tr("stage_pass_condition") + stage->getStageConditionDesc());
}

// The buy button beats for as long as the answer is yes.
bool ActivityStagesView::isCanBuyCount() {
  // This question has a side effect: it stops the old beat and restores the scale, then starts
  // anew if buying is possible. Without the reset each call would add a beat, and a stopped one
  // could leave the button swollen.
  _btnBuyCount->stopAllActions();
  _btnBuyCount->setScale(1);
  const bool canBuy = selectedStage()->getIsCanBuyToday().canBuy;
  if (canBuy) _btnBuyCount->run(heartbeat());
  return canBuy;
}

// Needs a _checkPoint; the callers make sure of it or are reached from a button that stays hidden
// without one.
bool ActivityStagesView::isBelowEasyLevel() const {
  return player().getLevel() < _checkPoint->getStageByDiffculty(DifficultyTypeEasy)->getRequiredCharLevel();
}

void ActivityStagesView::showWait(const std::string& time) {
  _labelOpenTime->setText(_tr("waiting_time") + time);
}

void ActivityStagesView::countDown() {
  if (!_isCounting) return;
  _waitSeconds = std::max<int64_t>(_waitSeconds - 1, 0);
  showWait(timeLeftText(_waitSeconds));
  // The refresh may set a new wait, as when a stage has opened but is still cooling down; the
  // timer then carries on with that.
  if (_waitSeconds == 0) updateInfoShow();
}

// --- Fighting and buying.

void ActivityStagesView::goToStageHandler() {
  if (!_checkPoint) return;
  const StagePtr stage = selectedStage();
  // No tries left turns the fight into an offer to buy one, and true asks for the fight to follow
  // the purchase.
  if (stage->getLeftTimesToday() == 0)
    return askToBuyTry(*stage, *this, [this](int price) { buyTry(price, true); });
  if (player().getSpirit() < stage->getCost()) return prompts().offerSpirit();
  // Kept in the model, so that the next view can start its wheel where this one stood.
  ActivityStages::Instance().setLastAngle(_wheel->getAngle());
  // This asks for the check only; the battle starts when fightAccepted fires.
  if (auto* controller = getDelegate())
    controller->reqActivityStageFightCheck(_checkPoint->getIndex(), stage);
}

void ActivityStagesView::buyCountHandler() {
  // The level is checked first, so a player who is too low gets that alert whatever the tries are.
  if (isBelowEasyLevel()) return prompts().alert(_tr("pls_buy_to_challenge"));
  if (!isCanBuyCount()) return prompts().alert(_tr("cannot_buy_challenge_again"));
  const int price = selectedStage()->getBuyPriceNow();
  if (price <= 0) return;
  Prompts::Question question;
  question.text = _tr("spend_%{count}_for_challenge?", {{"count", price}});
  // The price is copied into the callback, so the sum asked for is the one that buyTry compares
  // with the player's money.
  question.onConfirm = {this, [this, price] { buyTry(price, false); }};
  prompts().ask(std::move(question));
}

// Shared by the buy button and the fight button, which differ in fightAfter. Money is checked
// here, after the player has agreed, and a shortfall sends nothing.
void ActivityStagesView::buyTry(int price, bool fightAfter) {
  if (player().getMoney() < price) return gameData().notifyForPoorMoney();
  ActivityStages::Instance().setLastAngle(_wheel->getAngle());
  if (auto* controller = getDelegate())
    controller->reqForcibleBuyActivityStage(_checkPoint->getIndex(), selectedStage()->getStageId(),
                                            fightAfter);
}

}  // namespace client
