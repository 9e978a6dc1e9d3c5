#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Whether a name would pass for the game's own voice ("系统", "GM"), in whatever look-alike characters: no
// player and no guild may bear it.
bool isReservedName(const std::string& name);

// Suggests nicknames, and gives a player the one chosen.
class Nicknames : public Feature {
public:
  explicit Nicknames(Game& game);

  // One that nobody has.
  std::string randomName();

private:
  void suggest(Request& request, const proto::PlayerQueryRndNameC2S&);
  void bind(Request& request, const proto::BindGameNickName& message);
};

}  // namespace standin
