#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The guilds, and who belongs to them.
class Guilds : public Feature {
public:
  explicit Guilds(Game& game);

private:
  void query(Request& request, const proto::GuildQueryC2S&);
};

}  // namespace standin
