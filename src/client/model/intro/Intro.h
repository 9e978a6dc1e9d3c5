#pragma once

#include <string>

#include "base/Service.h"
#include "client/model/Request.h"
#include "schema/Messages.h"

namespace client {

// A new player's first steps after the prologue: a nickname, typed or suggested by the server, and the
// choice of a first general.
class Intro : public base::Service<Intro>, public base::Owner {
public:
  using NameReply = proto::BindGameNickNameResult;
  using StarterReply = proto::NewPlayerCardGiftResultS2C;

  Intro();

  // The player types on meanwhile.
  void suggestName();
  void bindNickname(const std::string& name);
  // `drop` is the starter's gift.
  void chooseStarter(int drop);

  base::Signal<const proto::PlayerQueryRndNameS2C&>& nameSuggested() { return _suggestName.replied(); }
  // On `Ok` the player has the name by now.
  base::Signal<const NameReply&>& nicknameBound() { return _bindNickname.replied(); }
  base::Signal<const StarterReply&>& starterChosen() { return _chooseStarter.replied(); }

private:
  void onNameSuggested(const proto::PlayerQueryRndNameS2C&) {}
  void onNicknameBound(const NameReply& reply);
  void onStarterChosen(const StarterReply&) {}

  Request<proto::PlayerQueryRndNameS2C> _suggestName;
  Request<NameReply> _bindNickname;
  Request<StarterReply> _chooseStarter;
};

inline Intro& intro() { return Intro::Instance(); }

}  // namespace client
