#include "standin/login/GuestBinding.h"

#include "protocol/login.pb.h"
#include "standin/centre/AccountCentre.h"
#include "standin/core/Game.h"

namespace standin {

GuestBinding::GuestBinding(Game& game, AccountCentre& centre) : _centre(centre) {
  game.addRoute(schema::PbMsgId<proto::PlayerChangeUserName>,
                {[this](Request& request, const schema::Message& message) {
                  chooseName(request, static_cast<const proto::PlayerChangeUserName&>(message));
                }});
  game.addRoute(schema::PbMsgId<proto::PlayerChangePassward>,
                {[this](Request& request, const schema::Message& message) {
                  choosePassword(request, static_cast<const proto::PlayerChangePassward&>(message));
                }});
}

void GuestBinding::chooseName(Request& request, const proto::PlayerChangeUserName& message) {
  using Reply = proto::PlayerChangeUserNameResult;
  if (_centre.hasAccount(request.player.user())) return request.replyWith<Reply>(Reply::Refused);
  if (_centre.isTaken(message.name())) return request.replyWith<Reply>(Reply::NameConflictWithOther);
  _chosenNames[request.player.id()] = message.name();
  request.replyWith<Reply>(Reply::Ok);
}

void GuestBinding::choosePassword(Request& request, const proto::PlayerChangePassward& message) {
  using Reply = proto::PlayerChangePasswardResult;
  const auto chosen = _chosenNames.extract(request.player.id());
  if (!chosen) return request.replyWith<Reply>(Reply::Refused);
  try {
    _centre.adoptGuest(request.player.user(), {chosen.mapped(), message.passward()});
  } catch (const AccountCentre::Refusal&) {
    return request.replyWith<Reply>(Reply::Refused);
  }
  request.replyWith<Reply>(Reply::Ok);
}

}  // namespace standin
