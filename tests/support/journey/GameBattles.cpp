/*
 * Plays a battle by its buttons and taps: asks the server to check a stage, enters the battle,
 * starts it, taps through the dialogues of its replay and closes the result. Each step waits for a
 * control or a state before it taps, so the calls must follow the order of the screens, with
 * prepareStage before fightToTheEnd and leaveResult last. A replay counts as running while the
 * scheduler's time scale differs from 1.
 */
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/battle/ShownBattle.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/battle/playback/BattleDialogueView.h"
#include "engine/scene/Director.h"
#include "protocol/battle.pb.h"
#include "support/journey/Game.h"

namespace support {
using namespace client;
namespace {

constexpr double kLongestFight = 900;

}  // namespace

void Game::prepareStage(int stageId) {
  const base::Owner listener;
  fight::Check check;
  // Registered before the request goes out, so that a quick reply still finds its callback.
  net().registMsgCallback<proto::FightErrorBS2CS>(
      &listener, [&](const proto::FightErrorBS2CS& reply) { check = fight::keep(reply); });
  const StagePtr stage = Scenario::Instance().getStageById(stageId);
  Scenario::Instance().reqPVEFightCheck(stage);
  waitUntil([&] { return check != nullptr; }, 2, "the fight check");
  if (check->error() != check->NO_ERROR_CODE)
    throw Failure("The fight was refused: " + check->Error_Name(check->error()));

  // Only the campaign screen would enter the battle by itself.
  if (!ShownBattle::find()) navigator().go(route::Battle{fight::Stage{check, stage}});
  waitFor("btnStartBattle");
}

void Game::fightToTheEnd() {
  const auto isReplaying = [] { return engine::scheduler().timeScale() != 1; };
  // A battle that is already replaying needs no start, and waiting for its button would fail.
  if (!isReplaying()) {
    waitFor("btnStartBattle");
    tap("btnStartBattle");
    waitUntil(isReplaying, 5, "the replay");
  }
  while (isReplaying()) {
    // The wait ends at a dialogue or at the end of the replay, and the test after it tells which,
    // so that no tap lands on the screen that follows. The limit of 900 applies to each stretch
    // between taps, not to the whole fight.
    waitUntil([&] { return !isReplaying() || find<BattleDialogueView>(); }, kLongestFight,
              "the end of the replay");
    if (isReplaying()) tapAt(engine::screenCenter());
  }
}

void Game::watchReview() {
  waitUntil([] { return navigator().isOn(ControllerType::BATTLE_CONTROLLER); }, 5, "the replay");
  fightToTheEnd();
  waitFor("btnLeaveReview");
  advance(1);
  tap("btnLeaveReview");
}

void Game::readResult() {
  waitFor("scale9SpriteBg");
  if (shows("nodeLevelUp")) tapAt(engine::screenCenter());
  waitUntil([this] { return shows("btnCloseResult") || shows("btnCloseReveal"); }, 2, "the result's buttons");
  if (shows("btnCloseReveal")) tap("btnCloseReveal");
}

void Game::leaveResult() {
  readResult();
  tap("btnCloseResult");
  claimMainTaskAward();
}

void Game::claimMainTaskAward() {
  // The award view may rightly never come, so it gets a fixed time to appear instead of a wait
  // that would fail.
  advance(0.5);
  if (!shows("QuestPopAwardView")) return;
  tap(*node("QuestPopAwardView").find("btnGetAward"));
  waitUntil([this] { return !shows("QuestPopAwardView"); }, 2, "the main task's award");
}

}  // namespace support
