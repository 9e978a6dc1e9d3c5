/*
 * Covers two controls of which a player expects a reaction: the arrows beside the shop's tabs and
 * the disabled enter button of the guild stages. The first test turns the strip forth and back,
 * the second logs in as an ordinary member and reads the message that the tap brings up.
 */
#include "client/framework/Localization.h"
#include "client/model/guild/Guild.h"
#include "engine/widget/Button.h"
#include "journeys/played/PlayedFindingsJourney.h"
#include "journeys/social/GuildStagesJourney.h"
#include "support/journey/City.h"

namespace client {
namespace {

// Four tabs are in view; the shop has more.
TEST_F(PlayedFindingsJourney, TheArrowOfTheShopsTabStripBringsTheNextTabsIntoView) {
  loginAs(players::veteran());
  game.tap("bottomEntry4");
  game.waitFor("ShopBaseView", 2);
  game.advance(1);
  EXPECT_FALSE(game.shows("tab5"));
  game.tap("spriteRight");
  game.advance(1);
  EXPECT_TRUE(game.shows("tab5"));
  picture("shop-tabs-turned");
  game.tap("tab5");
  game.advance(1);
  // From the fifth tab, one tap on the left arrow must bring the first tab back into view.
  game.tap("spriteLeft");
  game.advance(1);
  EXPECT_TRUE(game.shows("tab1"));
}

// Only a manager opens a chapter; until one does, a member's enter button is grey.
TEST_F(PlayedFindingsJourney, AGreyEnterButtonOfTheGuildStagesSaysWhyNot) {
  loginAs(inGuild(Trelvonic::Protocol::GuildMemberRecord::ORDINARY));
  // The guild's data has to be there before the building is tapped, since the stages are reached
  // through the guild's own view.
  game.waitUntil([] { return Guild::Instance().getHasInited(); }, 5, "the guild");
  support::tapBuilding(game, "sprite_gonghui0");
  game.waitFor("GuildView", 2);
  game.advance(1);
  game.tap("btn_stages");
  game.waitFor("GuildChaptersView", 2);
  game.advance(0.5);
  const auto& enter = game.node<engine::Button>("btnEnter");
  // Guards the premise: with an enabled button the tap below would not test the explanation.
  ASSERT_FALSE(enter.isEnabled());
  game.tapAt(game.spotOn(enter));
  EXPECT_TRUE(game.showsText(_tr("guild_stage_waits_for_managers")));
  picture("guild-stages-grey-enter");
}

}  // namespace
}  // namespace client
