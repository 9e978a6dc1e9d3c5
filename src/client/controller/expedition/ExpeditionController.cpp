/*
 * Connects the expedition view, the expedition model and the navigator. Entering fetches the
 * model, registers this controller as its delegate and requests the data; the model answers
 * through updateView and startPvpBattle. A raid passes the token and readiness tests here, then
 * the model's check, and goes on to the battle route if the result carries no error. The raid
 * methods use the model that enter fetches, so they must not be called before it.
 */
#include "client/controller/expedition/ExpeditionController.h"

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/controller/Screen.h"
#include "client/model/Navigator.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/component/popup/Common.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/expedition/ExpeditionView.h"
#include "config/expedition.pb.h"
#include "protocol/battle.pb.h"

namespace client {

const ScreenDeclaration<ExpeditionController, route::Expedition> kExpeditionScreen{{ViewType::expedition}};

namespace {

// The costs come from entry 1 of the battle init data. Rank challenges and revenge have their own
// cost, and any other type falls to battle_cost.
int costOf(ExpeditionConfig::ChallengeType type) {
  const auto& costs = AllConfig::battleinitdata().at(1);
  switch (type) {
    case ExpeditionConfig::challengeTypeRank: return costs.challenge();
    case ExpeditionConfig::challengeTypeEnemy: return costs.revenge_cost();
    default: return costs.battle_cost();
  }
}

}  // namespace

void ExpeditionController::enter(const route::Expedition& route) {
  BaseController::enter();
  _isChallenge = route.isChallenge;
  _expedition = &gameData().getOrCreateExpedition();
  _expedition->reqPVPQueryDataC2S();
  _expedition->setDelegate(this);
  _expedition->stopTimeCountDown();

  const auto view = engine::make<ExpeditionView>(*this);
  _view = view.get();
  view->updateView(false);
  _expedition->reqRanks();
  runningScene().replaceView(view);
  // The lists lie on the screen, so they open once it is placed.
  if (_isChallenge) view->onClickHomeRankList();
}

void ExpeditionController::exit() {
  if (_expedition) {
    _expedition->stopTimeCountDown();
    // Another visit may have registered itself by now, so only this controller's own registration
    // is cleared; otherwise the model could no longer reach the newer delegate.
    if (_expedition->getDelegate() == this) _expedition->setDelegate(nullptr);
  }
  BaseController::exit();
}

void ExpeditionController::checkPvpFight(std::optional<int64_t> target,
                                         ExpeditionConfig::ChallengeType type) {
  // Having exactly the cost is enough: for a cost of 5, 5 tokens pass and 4 lead to the purchase
  // instead of the fight.
  if (player().getToken() < costOf(type)) return Common::CommonFastBuyToken();
  if (!player().isEnabledEnterBattle()) return;
  _expedition->checkPVPFight(target, type);
}

void ExpeditionController::searchPvpTarget() { _expedition->reSearchPvpTarget(); }

void ExpeditionController::reqAward() { _expedition->reqPVPAwardC2S(); }

void ExpeditionController::goBackView() { navigator().goBack(); }

void ExpeditionController::updateView(bool showSearch) {
  // An answer that arrives after the view is gone finds a null reference and is dropped.
  if (auto* view = _view.get()) view->updateView(showSearch);
}

void ExpeditionController::startPvpBattle(const fight::Raid& fight) {
  _isChallenge = fight.isChallenge;
  // A refused raid leaves the player on the present screen and only writes a log line.
  if (fight.check->error() != proto::FightErrorBS2CS::NO_ERROR_CODE)
    return base::log::info("the raid did not start");
  navigator().go(route::Battle{fight});
}

}  // namespace client
