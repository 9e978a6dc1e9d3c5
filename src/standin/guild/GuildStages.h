#pragma once

#include "standin/core/Feature.h"

namespace Trelvonic::Protocol {
class GuildSync;
}

namespace standin {

// The chapters that a guild opens with its money, and whose bosses all its members wear down together.
class GuildStages : public Feature {
public:
  explicit GuildStages(Game& game);

  // The guild whose member the player is; null for none.
  proto::GuildSync* guildOf(int64_t player);

private:
  void open(Request& request, const proto::GuildOpenInstanceC2S& message);
  void check(Request& request, const proto::GuildFightCheckC2S&);
  void fight(Request& request, const proto::GuildFightReqC2S& message);

  // Tells every member online but the one who asked, who hears it in the reply.
  void tellMembers(const proto::GuildSync& guild, const proto::GuildSync& change, int64_t except);
};

}  // namespace standin
