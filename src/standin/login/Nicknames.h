#pragma once

#include "standin/core/Feature.h"

namespace standin {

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
