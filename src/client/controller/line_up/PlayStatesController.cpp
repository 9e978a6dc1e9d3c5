/*
 * Switches between the line-up list and the detail of one card, both built on one PlayStates
 * model. Each way in pushes a back-stack entry, points the model at a card and then shows a view.
 * Positions count from 1 in the routes and the view data but from 0 in the model, so each crossing
 * adds or subtracts one. The views hide the bars, and exit shows them again.
 */
#include "client/controller/line_up/PlayStatesController.h"

#include "client/controller/Screen.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/line_up/PlayStates.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/line_up/CardFormationDetailView.h"
#include "client/view/line_up/CardFormationListView.h"

namespace client {

const ScreenDeclaration<PlayStatesController, route::PlayStates> kPlayStatesScreen{
    {ViewType::playstate, [](const route::PlayStates& route) {
       return ViewData{.value = route.position, .flag = route.showDetail};
     }}};
// Both routes share the playstate view type, but the flag differs: here it tells a line-up card
// from an idle one, above it tells the detail from the list.
const ScreenDeclaration<PlayStatesController, route::CardDetail> kCardDetailScreen{
    {ViewType::playstate, [](const route::CardDetail& route) {
       return ViewData{.value = route.position, .flag = route.fromLineUp};
     }}};

namespace {

constexpr ScreenOptions kFullScreen{.hideBars = true, .playSound = false};

}  // namespace

PlayStatesController::PlayStatesController() : _model(std::make_shared<PlayStates>()) {}

void PlayStatesController::enter(const route::PlayStates& route) {
  BaseController::enter();
  enterByIdx(route.position, route.showDetail);
}

void PlayStatesController::enterByIdx(int index, bool openDetail) {
  gameData().pushViewType(ViewType::playstate, {.value = index, .flag = openDetail});
  // Position 3 is pushed as 3 above and selects index 2 here.
  _model->setCurrentShowCardByIdx(index - 1, openDetail);
  if (openDetail) {
    enterPlayStatesView(true);
  } else {
    enterPrePlaystatesView();
  }
}

void PlayStatesController::enter(const route::CardDetail& route) {
  gameData().pushViewType(ViewType::playstate, {.value = route.position, .flag = route.fromLineUp});
  BaseController::enter();
  _model->setCurrentShowCardByIdx(route.position - 1, route.fromLineUp);
  if (!route.fromLineUp) {
    _model->setPreViewTabType(PlayStates::IdleTab);
    // Without idle cards there is no detail to show, so the list opens instead, with the idle tab
    // already set in the model.
    if (PlayStates::getIdleCards().empty()) return enterPrePlaystatesView();
  } else {
    _model->setPreViewTabType(PlayStates::LineUpTab);
  }
  enterPlayStatesView(route.fromLineUp);
}

void PlayStatesController::exit() {
  BaseController::exit();
  _model->destroy();
  runningScene().setTopVisible(true);
  runningScene().setBottomVisible(true);
}

void PlayStatesController::enterPrePlaystatesView() {
  runningScene().replaceView(engine::make<CardFormationListView>(_model, *this), kFullScreen);
}

void PlayStatesController::enterPlayStatesView(bool inLineUp) {
  const auto view = engine::make<CardFormationDetailView>(_model, inLineUp, *this);
  // The model gets its pointer to the view before the view enters, and the view has entered before
  // the scene shows it.
  _model->setPlayStatesView(view.get());
  view->enter();
  runningScene().replaceView(view, kFullScreen);
}

void PlayStatesController::changeCurrentCard(const CardPtr& card) {
  playDubbingByCard(card);
  _model->setCurrentShowCard(card);
}

void PlayStatesController::playDubbingByCard(const CardPtr& card) {
  if (card) gameData().playDubbingByCard(card.get());
}

void PlayStatesController::updateViewType(const CardPtr& card) {
  if (!card) return;
  // Turns the model's index back into a position, so index 2 is stored as 3. The flag follows the
  // card's place in the attack formation, which matches the meaning that fromLineUp has in the
  // card detail route.
  gameData().pushViewType(ViewType::playstate, {.value = _model->getCurrentShowCardIdx() + 1,
                                                .flag = card->isInAttackFormation()});
}

}  // namespace client
