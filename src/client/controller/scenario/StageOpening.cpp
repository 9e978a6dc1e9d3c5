/*
 * Runs the opening of a stage's battle as a chain of steps over the battle view: story, new card,
 * card type introduction, guide. A step with nothing to show calls the next one directly;
 * otherwise it hands the next one to a view or an action as a callback made by then. The
 * configuration tables, looked up by stage id, decide which steps have something to show.
 */
#include "client/controller/scenario/StageOpening.h"

#include "client/config/AllConfig.h"
#include "client/controller/battle/BattleController.h"
#include "client/manager/GuideManager.h"
#include "client/model/guide/Guide.h"
#include "client/model/scenario/StageCheckPoint.h"
#include "client/view/battle/BattleView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/scenario/stage/CardTypeIntroductionView.h"
#include "client/view/scenario/stage/ScenarioDialogView.h"
#include "config/campaign.pb.h"
#include "config/guide.pb.h"
#include "engine/action/Actions.h"

namespace client {
using namespace engine;
namespace {

constexpr int kSpokenBeforeBattle = 1;
constexpr int kCardTypeZ = 3000;

// Goes by the state of the check point, not of the stage; a stage without a check point counts as
// no first battle.
bool isFirstBattle(const ScenarioStage& stage) {
  const CheckPointPtr checkPoint = stage.getCheckPoint();
  return checkPoint && checkPoint->getState() == StageConfig::CheckPointStateOpen;
}

GuideStepPtr guideStepOf(const ScenarioStage& stage) {
  // Takes the first row for the stage and the first step id in it. A missing row or an empty id
  // list gives null, which sends the caller to the battle's own guide.
  const auto* row = AllConfig::stage_guide().findIf(
      [&](const auto& guide) { return guide.type_value() == stage.getStageId(); });
  return row && !row->stepid().empty() ? Guide::Instance().getGuideStepByStepId(row->stepid(0)) : nullptr;
}

}  // namespace

StageOpening::StageOpening(StagePtr stage, BattleController& battle)
    : _stage(std::move(stage)), _battle(&battle) {}

void StageOpening::begin() const {
  const auto* story = AllConfig::dialogue().find(_stage->getStageId());
  if (!isFirstBattle(*_stage) || !story || story->type() != kSpokenBeforeBattle) return checkNewCard();
  // Hidden while the story is told; endStory shows them again.
  view().showButtons(false);
  runningScene().addChildView(make<ScenarioDialogView>(
      story->desc(), story->portrait_pic(), StageConfig::DialogueTypeStage, then(&StageOpening::endStory)));
}

void StageOpening::endStory() const {
  view().showButtons();
  checkNewCard();
}

void StageOpening::checkNewCard() const {
  const auto* card = AllConfig::newcard().find(_stage->getStageId());
  if (!isFirstBattle(*_stage) || !card) return triggerStageTroopIntroduction();
  // The returned time is how long the sequence below waits before showCardType takes the card
  // away.
  const double seconds = _battle->showNewCardWithPos(card->pos());
  view().setIsLocked(true);
  view().showButtons(false);
  view().run(sequence(delay(seconds), call(then(&StageOpening::showCardType))));
}

void StageOpening::showCardType() const {
  _battle->hideNewCardWith();
  view().addChild(make<CardTypeIntroductionView>(*_stage, then(&StageOpening::triggerStageTroopIntroduction)),
                  kCardTypeZ);
}

// Last step of the chain, reached with or without a new card.
void StageOpening::triggerStageTroopIntroduction() const {
  const GuideStepPtr step = isFirstBattle(*_stage) ? guideStepOf(*_stage) : nullptr;
  if (!step) return view().battleGuideTrggier();
  GuideManager::showLayer(*step);
}

// Binds the callback to the battle view, which must therefore exist when this is called. The test
// inside is repeated when the callback runs, since view() dereferences the weak controller and its
// view unchecked.
base::Callback<void()> StageOpening::then(Step step) const {
  return {&view(), [opening = *this, step] {
            if (opening._battle && opening._battle->getBattleView()) (opening.*step)();
          }};
}

BattleView& StageOpening::view() const { return *_battle->getBattleView(); }

}  // namespace client
