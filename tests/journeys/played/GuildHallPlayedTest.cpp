/*
 * Applies to a guild found by its id, moves to the founding form and waits there until the player
 * has a guild. The message shown and the tab then open prove that the acceptance reached a player
 * who had left the search.
 */
#include "client/framework/Localization.h"
#include "client/model/guild/Guild.h"
#include "client/view/guild/GuildView.h"
#include "journeys/played/PlayedFindingsJourney.h"
#include "standin/core/Game.h"
#include "standin/guilds.pb.h"
#include "support/journey/City.h"

namespace client {
namespace {

// The player applies by the search, then turns to the form that founds a guild while the answer is out.
TEST_F(PlayedFindingsJourney, AnAcceptanceWhileTheCreateFormShowsIsToldAndOpensTheGuild) {
  loginAs(players::veteran());
  support::tapBuilding(game, "sprite_gonghui0");
  game.waitFor("GuildView", 2);
  game.advance(1);
  record::Guilds guilds;
  // The guilds are copied out of the server's world, so the test reads its own snapshot after the
  // edit has returned.
  game.server.editWorld([&guilds](standin::Game& world) { guilds = world.shared<record::Guilds>(); });
  // Index 1 is the second guild, as the list counts from zero.
  const auto target = guilds.guild(1).base().base();
  game.tap("tab3");
  game.advance(1);
  game.fill("edit_id", std::to_string(target.guild_id()));
  game.tap("btn_search");
  game.advance(0.5);
  game.tap("btn_join");
  // The application has to be recorded before the tab changes, or the later acceptance would have
  // nothing to answer.
  game.waitUntil([&] { return Guild::Instance().getAppliedGuildsList().contains(target.guild_id()); }, 2,
                 "the application");
  game.tap("tab2");
  game.advance(1);
  ASSERT_TRUE(game.shows("GuildCreateView"));

  const std::string told = _tr("guild_joined_%{name}", {{"name", target.guild_name()}});
  game.waitUntil([] { return Guild::Instance().getSelfHaveGuild(); }, 60, "the acceptance");
  game.advance(0.3);
  EXPECT_TRUE(game.showsText(told));
  EXPECT_EQ(game.find<GuildView>()->shownTab(), 0) << "the guild's own page, not the list under the same tab";
  picture("guild-accepted-while-creating");
}

}  // namespace
}  // namespace client
