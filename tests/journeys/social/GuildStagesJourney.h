/*
 * Sets up and reaches the guild stages for the tests that play them. A preset writes a guild of
 * two straight into the server's shared record before the player arrives, and the fixture then
 * walks the client from the city or the hall to the list of chapters. Both the preset and the
 * later lookup on the server go by the same fixed guild id, so that id must stay unique among the
 * guilds.
 */
#pragma once

#include "client/controller/BaseController.h"
#include "client/model/Navigator.h"
#include "client/model/guild/Guild.h"
#include "journeys/social/SocialJourney.h"
#include "protocol/guild.pb.h"
#include "standin/core/Game.h"
#include "standin/guilds.pb.h"

namespace client {

inline constexpr int64_t kStagesGuildId = 7;

// A made-up player that no guild has taken in: the strongest of them lead guilds of their own.
inline const standin::Player* freeMadeUpPlayer(standin::Game& world) {
  // Membership is found by going through the members of every guild, as the answer is taken from
  // the guild record and not from the player.
  const auto inAGuild = [&world](const standin::Player& other) {
    for (const auto& guild : world.shared<record::Guilds>().guild())
      for (const auto& member : guild.member())
        if (member.player().player() == other.id()) return true;
    return false;
  };
  for (const standin::Player* other : world.players().all()) {
    if (other->user().empty() && !other->name().empty() && !inAGuild(*other)) return other;
  }
  // Throwing here means the result is never null, which the preset relies on when it dereferences
  // it.
  throw std::runtime_error("no made-up player is free to join");
}

// A guild of two: the player, in the job given, and one of the made-up players.
inline support::players::Preset inGuild(Trelvonic::Protocol::GuildMemberRecord::Job job,
                                        int64_t money = 50000) {
  // The job and the money are captured by value, because the preset runs after this function has
  // returned.
  return support::players::veteran().with([job, money](standin::Player& player) {
    auto& guild = *player.game().shared<record::Guilds>().add_guild();
    auto& base = *guild.mutable_base();
    base.set_sync(true);
    base.mutable_base()->set_guild_id(kStagesGuildId);
    base.mutable_base()->set_guild_name("虎豹骑");
    base.mutable_base()->set_guild_level(5);
    base.mutable_base()->set_guild_money(money);
    const auto join = [&guild](const standin::Player& member,
                               Trelvonic::Protocol::GuildMemberRecord::Job as) {
      auto& entry = *guild.add_member();
      entry.set_sync(Trelvonic::Protocol::GuildSync::_ADD_);
      entry.mutable_player()->set_player(member.id());
      entry.mutable_player()->set_job(as);
      entry.mutable_player()->set_guild_id(kStagesGuildId);
      *entry.mutable_data() = member.relationRecord();
    };
    // The order matters: the player becomes member 0 and the made-up one member 1. The removal
    // test deletes the first member and counts on it being the player.
    join(player, job);
    join(*freeMadeUpPlayer(player.game()), Trelvonic::Protocol::GuildMemberRecord::ORDINARY);
  });
}

// The guild stages, reached from the home city through the hall's stages button.
class GuildStagesJourney : public SocialJourney {
protected:
  void enterStages() {
    game.waitUntil([] { return Guild::Instance().getHasInited(); }, 5, "the guild");
    // After a guild battle the client is already in the hall, so the building is tapped only when
    // coming from elsewhere.
    if (!navigator().isOn(ControllerType::GUILD_CONTROLLER)) {
      support::tapBuilding(game, "sprite_gonghui0");
      game.waitFor("GuildView", 2);
      game.advance(1);
    }
    game.tap("btn_stages");
    game.waitFor("GuildChaptersView", 2);
    game.advance(0.5);
  }
  Trelvonic::Protocol::GuildSync serverGuild() {
    // The guild is copied out of the world, so the caller holds a snapshot that later changes do
    // not touch. When no guild has the id, an empty message comes back.
    Trelvonic::Protocol::GuildSync guild;
    game.server.editWorld([&guild](standin::Game& world) {
      for (const auto& each : world.shared<record::Guilds>().guild())
        if (each.base().base().guild_id() == kStagesGuildId) guild = each;
    });
    return guild;
  }
};

}  // namespace client
