/*
 * Drives the campaign screen: enter puts up the view and moves it to the place that the route
 * names, while the request methods pass on to the Scenario model or the navigator. Jumps to a
 * stage set the model's current stage first and then tell the view which chapter to show. A battle
 * takes two steps: reqPVEFightCheck checks the line-up and asks through the model, and startBattle
 * opens the battle screen and runs what precedes the fight.
 */
#include "client/controller/scenario/ScenarioController.h"

#include "client/controller/Screen.h"

#include <algorithm>
#include <stdexcept>

#include "client/controller/ControllerFactory.h"
#include "client/controller/battle/BattleController.h"
#include "client/controller/scenario/StageOpening.h"
#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/scenario/ScenarioView.h"

namespace client {

const ScreenDeclaration<ScenarioController, route::Scenario> kScenarioScreen{{ViewType::scenario}};
namespace {

// Also throws for a stage without a check point, so callers can follow getCheckPoint without
// testing it.
StagePtr mappedStage(int stageId) {
  const StagePtr stage = Scenario::Instance().getStageById(stageId);
  if (!stage || !stage->getCheckPoint())
    throw std::out_of_range("invaild stage Id:" + std::to_string(stageId));
  return stage;
}

void refuse(const std::string& text) { prompts().toast(text, Prompts::Place::Low); }

}  // namespace

void ScenarioController::enter(const route::Scenario& route) {
  BaseController::enter();
  const auto view = engine::make<ScenarioView>(this);
  // Set before the switch below, because the goto methods use the view without a null test.
  _scenarioView = view.get();
  runningScene().replaceView(view);

  using Goal = route::Scenario::Goal;
  switch (route.goal) {
    case Goal::None: return;
    case Goal::Stage: return gotoStageById(route.stageId);
    case Goal::ChapterOfStage: return gotoChapterById(route.stageId);
    case Goal::EliteStage: return gotoEliteStage();
  }
}

void ScenarioController::gotoStageById(int stageId, bool mark, bool autoPop) {
  const StagePtr wanted = mappedStage(stageId);
  const CheckPointPtr checkPoint = wanted->getCheckPoint();
  // A closed check point ends the jump here, with the current stage and the shown chapter
  // unchanged.
  if (checkPoint->getState() == StageConfig::CheckPointStateClose) return refuse(_tr("stage_not_open"));

  // One difficulty above the grade is open. With grade 1, difficulties up to 2 are: a jump to
  // difficulty 3 shows the toast but goes on, with the stage at index 1 of the check point as the
  // current one.
  const int hardestOpen = checkPoint->getGrade() + 1;
  const bool isOpen = wanted->getDifficultyType() <= hardestOpen;
  if (!isOpen) refuse(_tr("stage_grade_not_open"));
  setCurrentStage(isOpen ? wanted : checkPoint->getStages().at(hardestOpen - 1));
  _scenarioView->goToChapter(*checkPoint->getChapter(), wanted->getIsElite(),
                             {.mark = mark, .autoPop = autoPop});
}

void ScenarioController::gotoChapterById(int stageId) {
  const StagePtr stage = mappedStage(stageId);
  const ChapterPtr chapter = stage->getCheckPoint()->getChapter();
  // Unlike a stage jump, this leaves the current stage alone and looks at the chapter's id, not at
  // the check point's state.
  if (chapter->getId() > Scenario::Instance().getMaxChapterId()) return refuse(_tr("chapter_not_open"));
  _scenarioView->goToChapter(*chapter, stage->getIsElite());
}

void ScenarioController::gotoEliteStage() {
  const CheckPointPtr checkPoint = Scenario::Instance().getLastEliteCheckPoint();
  if (!checkPoint) return refuse(_tr("elite_stage_not_open"));
  setCurrentStage(checkPoint->getFirstStage());
  _scenarioView->goToChapter(*checkPoint->getChapter(), true);
}

void ScenarioController::reqPVEFightCheck(const StagePtr& stage) {
  const CardList lineUp = package().getBattleCards();
  if (std::ranges::any_of(lineUp, &Card::getIsBoss)) return Scenario::Instance().reqPVEFightCheck(stage);
  // An empty line-up has no leader either, so it gets here too; the test picks the text that fits.
  const std::string text = lineUp.empty() ? _tr("need_more_card_on_battle") : _tr("need_leader");
  if (_scenarioView) _scenarioView->alertLineUp(text);
}

void ScenarioController::startBattle(const fight::Stage& fight) {
  navigator().go(route::Battle{fight});
  // The navigator goes first, so that the current controller can be the battle's; if it is another
  // one, the opening is skipped. The StageOpening is a temporary, which may vanish after begin
  // because its callbacks hold copies.
  if (auto* battle = ControllerFactory::Instance().getCurController<BattleController>())
    StageOpening(fight.stage, *battle).begin();
}

void ScenarioController::reqQuickFight(const StagePtr& stage, int count) {
  Scenario::Instance().reqQuickFight(stage, count);
}

void ScenarioController::reqForcibleBuyStage(int stageId, int price) {
  // Money equal to the price is enough. The stage is looked up after this test, so an unknown id
  // throws just when the player can pay.
  if (player().getMoney() >= price) return Scenario::Instance().reqForcibleBuyStage({mappedStage(stageId)});
  if (_scenarioView) _scenarioView->alertNotEnoughMoney();
}

void ScenarioController::setCurrentStage(const StagePtr& stage) {
  Scenario::Instance().setCurrentStage(stage);
}

void ScenarioController::enterPlaystates() { navigator().go(route::PlayStates{}); }
void ScenarioController::enterQuest() { navigator().go(route::Quest{}); }

}  // namespace client
