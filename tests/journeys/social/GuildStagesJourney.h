#pragma once

#include "client/controller/BaseController.h"
#include "client/controller/ControllerFactory.h"
#include "client/model/Navigator.h"
#include "client/model/guild/Guild.h"
#include "journeys/social/SocialJourney.h"
#include "protocol/guild.pb.h"
#include "standin/core/Game.h"
#include "standin/guilds.pb.h"

namespace client {

// A guild of two: the player, in the job given, and one of the made-up players.
inline support::players::Preset inGuild(Trelvonic::Protocol::GuildMemberRecord::Job job,
                                        int64_t money = 50000) {
  return support::players::veteran().with([job, money](standin::Player& player) {
    auto& guild = *player.game().shared<record::Guilds>().add_guild();
    auto& base = *guild.mutable_base();
    base.set_sync(true);
    base.mutable_base()->set_guild_id(7);
    base.mutable_base()->set_guild_name("虎豹骑");
    base.mutable_base()->set_guild_level(5);
    base.mutable_base()->set_guild_money(money);
    const auto join = [&guild](const standin::Player& member,
                               Trelvonic::Protocol::GuildMemberRecord::Job as) {
      auto& entry = *guild.add_member();
      entry.set_sync(Trelvonic::Protocol::GuildSync::_ADD_);
      entry.mutable_player()->set_player(member.id());
      entry.mutable_player()->set_job(as);
      entry.mutable_player()->set_guild_id(7);
      *entry.mutable_data() = member.relationRecord();
    };
    join(player, job);
    join(*player.game().players().findByNickname("江东猛虎"),
         Trelvonic::Protocol::GuildMemberRecord::ORDINARY);
  });
}

// The guild stages, entered as the hall's stages button does.
class GuildStagesJourney : public SocialJourney {
protected:
  void enterStages() {
    game.waitUntil([] { return Guild::Instance().getHasInited(); }, 5, "the guild");
    navigator().go(route::GuildStages{});
    game.waitFor("GuildChaptersView", 2);
    game.advance(0.5);
  }
  Trelvonic::Protocol::GuildSync serverGuild() {
    Trelvonic::Protocol::GuildSync guild;
    game.server.editWorld(
        [&guild](standin::Game& world) { guild = world.shared<record::Guilds>().guild(0); });
    return guild;
  }
};

}  // namespace client
