#include "standin/guild/Guilds.h"

#include "standin/core/Lists.h"
#include "standin/guilds.pb.h"

namespace standin {

Guilds::Guilds(Game& game) : Feature(game) { handle(&Guilds::query); }

void Guilds::query(Request& request, const proto::GuildQueryC2S&) {
  const auto playerOf = [](const auto& entry) { return entry.data().id(); };
  proto::GuildQueryResultS2C reply;
  for (const auto& guild : game.shared<record::Guilds>().guild()) {
    const auto& base = guild.base().base();
    *reply.add_guildlist() = base;
    if (findIn(guild.member(), playerOf, request.player.id())) *reply.mutable_guild() = guild;
    if (findIn(guild.apply(), playerOf, request.player.id())) reply.add_apply_guild(base.guild_id());
  }
  reply.set_flag(reply.has_guild());
  request.reply(reply);
}

}  // namespace standin
