/*
 * Puts the ranked ladder on screen, has its model load itself on the first entry and gives the
 * scene its bars back on the way out.
 */
#include "client/controller/rank_match/PvpRankMatchController.h"

#include "client/controller/Screen.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/rank_match/PvpRankMatchView.h"

namespace client {

const ScreenDeclaration<PvpRankMatchController, route::RankMatch> kRankMatchScreen{{ViewType::rank_match}};

void PvpRankMatchController::enter(const route::RankMatch& route) {
  BaseController::enter();
  const auto view = engine::make<PvpRankMatchView>();
  runningScene().replaceView(view, {.hideBars = true});
  if (!PvpRankMatch::Instance().getHasInited()) PvpRankMatch::Instance().init();
  // Comes after replaceView, so the report list opens on a view that the scene already holds.
  if (route.showReports) view->reportsHandler();
}

void PvpRankMatchController::exit() {
  BaseController::exit();
  // Undoes the hideBars option of enter.
  runningScene().setTopVisible(true);
  runningScene().setBottomVisible(true);
}

}  // namespace client
