#include "standin/login/Doorman.h"

#include "base/Log.h"
#include "protocol/connection.pb.h"
#include "protocol/login.pb.h"
#include "standin/centre/AccountCentre.h"
#include "standin/core/Feature.h"

namespace standin {
namespace {

using Verdict = AccountCentre::Verdict;
using proto::LoginResult;

const std::map<Verdict, LoginResult::State> kStates = {{Verdict::Valid, LoginResult::Ok},
                                                       {Verdict::UnknownUser, LoginResult::PlayerNotExist},
                                                       {Verdict::WrongKey, LoginResult::PasswordError},
                                                       {Verdict::WrongSign, LoginResult::ERROR_SIGN_CODE}};

}  // namespace

void Doorman::logIn(SessionId session, const proto::Login& login) {
  Sessions& sessions = _game.sessions();
  LoginResult result;
  result.set_state(accepts(login.version())
                       ? kStates.at(_centre.check({login.name(), login.key(), login.sign()}))
                       : LoginResult::ERROR_CLIENT_VERSION);
  if (result.state() != LoginResult::Ok) return sessions.send(session, result);

  Player* known = _game.players().findByUser(login.name());
  Player& player = known ? *known : _game.createPlayer(login.name());
  if (const auto other = sessions.sessionOf(player.id()); other && *other != session) {
    if (login.property() != proto::Login::Force) {
      result.set_state(LoginResult::HasLoginned);
      return sessions.send(session, result);
    }
    forceOffline(*other);
  }
  seat(session, player);
  result.set_player_id(player.id());
  sessions.send(session, result);
  welcome(session, player);
}

void Doorman::createGuest(SessionId session, const proto::FastCreatePlayer& request) {
  Sessions& sessions = _game.sessions();
  proto::FastCreatePlayerResult result;
  result.set_result(!accepts(request.version())                       ? result.ERROR_CLIENT_VERSION
                    : sessions.playerOf(session) != 0                 ? result.HasLogined
                    : !_centre.mayMakeGuest(sessions.peerOf(session)) ? result.ServerPlayerFull
                                                                      : result.Ok);
  if (result.result() != result.Ok) return sessions.send(session, result);

  const auto pass = _centre.createGuestPass();
  Player& player = _game.createPlayer(pass.user);
  seat(session, player);
  result.set_id(player.id());
  result.set_name(pass.user);
  result.set_password(pass.key);
  sessions.send(session, result);
  welcome(session, player);
}

void Doorman::logOut(SessionId session) {
  Player* player = _game.players().find(_game.sessions().playerOf(session));
  if (!player) return;
  _game.sessions().setPlayer(session, 0);
  player->_record.set_last_logout_time(_game.clock().now());
  _game.notify(&Feature::onLogout, *player);
  base::log::debug("Player {} has left", player->id());
}

void Doorman::requireVersion(std::string version) {
  _version = std::move(version);
  _game.broadcast(proto::LoginVersionChangeS2C());
}

void Doorman::tellTime(SessionId session) {
  proto::SyncTime time;
  time.set_receive_message_time(_game.clock().now());
  time.set_time_zone(Clock::kZoneName);
  _game.sessions().send(session, time);
}

void Doorman::forceOffline(SessionId session) {
  _game.sessions().send(session, proto::ForceOffline());
  logOut(session);
  _game.sessions().hangUp(session);
}

// The player is brought up to date while still offline, so that no push comes before the full state.
void Doorman::seat(SessionId session, Player& player) {
  logOut(session);
  _game.catchUp(player);
  _game.notify(&Feature::onLogin, player);
  _game.sessions().setPlayer(session, player.id());
  base::log::debug("Player {} has logged in", player.id());
}

// The time goes first: the client reads the player's creation time in the server's zone.
void Doorman::welcome(SessionId session, Player& player) {
  tellTime(session);
  proto::GameServerInformationS2C server;
  server.set_server_begin_time(_game.openingTime());
  server.set_time_zone(Clock::kZoneName);
  player.send(server);

  // The full state opens the home screen, which is built from the daily state too.
  player.send(player.daily());
  player.pushFullState();
  _game.notify(&Feature::greet, player);
}

}  // namespace standin
