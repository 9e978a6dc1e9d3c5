/*
 * Opens the world chat, expects the picture for an empty channel, then sends a line and waits
 * until that picture is gone.
 */
#include "client/framework/Localization.h"
#include "journeys/played/PlayedFindingsJourney.h"

namespace client {
namespace {

TEST_F(PlayedFindingsJourney, AWorldChatWhereNobodyHasSpokenSaysSo) {
  loginAs(players::veteran());
  game.tap("menu_chat");
  game.waitFor("ChatView", 2);
  game.advance(0.5);
  EXPECT_TRUE(game.shows("spriteEmpty"));
  picture("chat-nobody-talks");

  game.fill("editInput", "有人吗");
  game.tap("btnSend");
  game.waitUntil([this] { return !game.shows("spriteEmpty"); }, 2, "the line to come back");
}

}  // namespace
}  // namespace client
