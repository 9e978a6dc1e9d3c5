/*
 * Sends a new player's name and starter requests and, once a nickname is accepted, stores it and
 * reports the new role.
 */
#include "client/model/intro/Intro.h"

#include "client/model/account/ChannelReports.h"
#include "client/model/player/Player.h"
#include "protocol/login.pb.h"

namespace client {

Intro::Intro()
    : _suggestName(this, &Intro::onNameSuggested, Request<proto::PlayerQueryRndNameS2C>::Wait::None),
      _bindNickname(this, &Intro::onNicknameBound, Request<NameReply>::Wait::None),
      _chooseStarter(this, &Intro::onStarterChosen) {}

void Intro::suggestName() { _suggestName.send(proto::PlayerQueryRndNameC2S()); }

void Intro::bindNickname(const std::string& name) {
  if (!net().isConnected) net().connect();
  proto::BindGameNickName request;
  request.set_nick_name(name);
  _bindNickname.send(request);
}

void Intro::chooseStarter(int drop) {
  proto::NewPlayerCardGiftC2S request;
  request.set_gift(drop);
  _chooseStarter.send(request);
}

void Intro::onNicknameBound(const NameReply& reply) {
  // A refused name leaves the player unchanged and reports nothing.
  if (reply.state() != NameReply::Ok) return;
  // The name is taken from the reply, not from the text that was sent.
  player().setName(reply.nick_name());
  reportNewRoleToChannel();
}

}  // namespace client
