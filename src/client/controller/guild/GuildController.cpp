/*
 * Opens a new guild view without the bars, built from what the guild model gives as the player's
 * own guild at the moment of entry.
 */
#include "client/controller/guild/GuildController.h"

#include "client/controller/Screen.h"
#include "client/model/guild/Guild.h"
#include "client/view/guild/GuildView.h"

namespace client {

const ScreenDeclaration<GuildController, route::Guild> kGuildScreen;

void GuildController::enter(const route::Guild&) {
  BaseController::enter();
  runningScene().replaceView(engine::make<GuildView>(Guild::Instance().getSelfHaveGuild()),
                             {.hideBars = true});
}

}  // namespace client
