/*
 * Switches the running scene between the guild chapter list and the map of one chapter. Each
 * switch builds a new view, which receives this controller, so nothing of the former view is kept
 * here.
 */
#include "client/controller/guild/GuildStagesController.h"

#include "client/controller/Screen.h"
#include "client/model/Navigator.h"
#include "client/model/guild/Guild.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/guild/GuildChaptersView.h"
#include "client/view/guild/GuildStagesView.h"

namespace client {

const ScreenDeclaration<GuildStagesController, route::GuildStages> kGuildStagesScreen;

void GuildStagesController::enter(const route::GuildStages&) {
  BaseController::enter();
  showChapters();
}

void GuildStagesController::showChapters() {
  runningScene().replaceView(engine::make<GuildChaptersView>(this), {.hideBars = true});
}

void GuildStagesController::showMap(int chapterId) {
  // An id that the scenario does not know leaves the present view in place, so a map is built only
  // for an existing chapter.
  if (!Scenario::Instance().getChapterById(chapterId)) return;
  runningScene().replaceView(engine::make<GuildStagesView>(this, chapterId), {.hideBars = true});
}

void GuildStagesController::leave() { navigator().go(route::Guild{}); }

void GuildStagesController::reqPVEFightCheck(const StagePtr&) { Guild::Instance().reqGuildFightCheckC2S(); }

}  // namespace client
