/*
 * Shows the tower and lets the player pick one card to lend. Both enter and the return from the
 * picker build a new view, but they differ in what they keep and open.
 */
#include "client/controller/tower/BableController.h"

#include "client/controller/Screen.h"
#include "client/model/enhance/EnhancePicks.h"
#include "client/model/tower/Bable.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/tower/BableView.h"

namespace client {

const ScreenDeclaration<BableController, route::Tower> kTowerScreen{{ViewType::bable}};

namespace {

constexpr ScreenOptions kAsItIs{.hideBars = false, .playSound = false};

}  // namespace

void BableController::enter(const route::Tower&) {
  BaseController::enter();
  // A fresh entry forgets the shared card. displayPreView leaves it alone, so a choice held there
  // survives the way back from the picker.
  Bable::Instance().setSharedCard(nullptr);
  runningScene().replaceView(engine::make<BableView>(*this));
}

void BableController::disPlayCardListForBable() {
  auto picker = engine::make<CardListView>(SelectType::SELECTE_ONE);
  picker->setDelegate(base::Weak<CardPickerHost>(this));
  picker->setIsUsedFor(CardListType::BABLE_SHARE);
  picker->init(EnhancePicks::candidatesFor(CardListType::BABLE_SHARE));
  runningScene().replaceView(picker, kAsItIs);
}

void BableController::displayPreView() {
  const auto view = engine::make<BableView>(*this);
  runningScene().replaceView(view, kAsItIs);
  // Called once the view is in the scene, to open the lending popup there.
  view->assistCallback(true);
}

}  // namespace client
