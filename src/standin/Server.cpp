#include "standin/Server.h"

#include "base/Log.h"
#include "protocol/connection.pb.h"
#include "protocol/login.pb.h"
#include "schema/PbRegist.h"
#include "standin/core/Request.h"

namespace standin {
namespace {

using schema::PbMsgId;

template <class M>
base::Frame frameOf(const M& message) {
  return {PbMsgId<M>, 0, message.SerializeAsString()};
}

}  // namespace

Server::Server(const Options& options)
    : _gamePort(options.gamePort), _centre(options), _game(options), _doorman(_game, _centre) {}

base::Frame Server::gateAnswer() const {
  if (!_isGateOpen) return frameOf(proto::NoValidGateServer());
  proto::ValidGateServerInformation gate;
  gate.set_address(kLoopback);
  gate.set_port(_gamePort);
  return frameOf(gate);
}

std::optional<base::Frame> Server::fullAnswer(const base::Frame& request) const {
  if (request.messageId == PbMsgId<proto::Login>) {
    proto::LoginResult result;
    result.set_state(result.ServerPlayerFull);
    return frameOf(result);
  }
  if (request.messageId == PbMsgId<proto::FastCreatePlayer>) {
    proto::FastCreatePlayerResult result;
    result.set_result(result.ServerPlayerFull);
    return frameOf(result);
  }
  return std::nullopt;
}

Server::Outcome Server::receive(SessionId session, const base::Frame& frame) {
  const auto message = schema::PbRegist::create(frame.messageId);
  if (!message || !message->ParseFromString(frame.body)) {
    notePeerFault(fmt::format("Message {} ({}) cannot be read", frame.messageId,
                              message ? message->GetTypeName() : "of no type known here"));
    return Outcome::Malformed;
  }
  tick();
  Outcome outcome = Outcome::Failed;
  const bool succeeded = _game.transact([&] { outcome = dispatch(session, frame.messageId, *message); },
                                        fmt::format("{} of session {} (player {})", message->GetTypeName(),
                                                    session, _game.sessions().playerOf(session)));
  return succeeded ? outcome : Outcome::Failed;
}

void Server::close(SessionId session) {
  _game.transact([&] { _doorman.logOut(session); });
  _game.sessions().forget(session);
}

void Server::closeAll() {
  Sessions& sessions = _game.sessions();
  for (const int64_t player : sessions.onlinePlayers()) close(*sessions.sessionOf(player));
}

void Server::requireVersion(const std::string& version) {
  _game.transact([&] { _doorman.requireVersion(version); });
}

void Server::announceTime() {
  _game.transact([this] {
    Sessions& sessions = _game.sessions();
    for (const int64_t player : sessions.onlinePlayers()) _doorman.tellTime(*sessions.sessionOf(player));
  });
  tick();
}

void Server::tick() {
  _game.tick();
  closeFaultsMinute();
}

void Server::closeFaultsMinute() {
  const int64_t minute = base::floorDiv(_game.clock().now(), int64_t{60});
  if (minute == _faultsMinute) return;
  if (_faultsNotTold > 0)
    base::log::warning("{} more messages that peers sent wrongly are in the log alone", _faultsNotTold);
  _faultsMinute = minute;
  _faultsTold = _faultsNotTold = 0;
}

void Server::notePeerFault(const std::string& line) {
  closeFaultsMinute();
  if (_faultsTold < kFaultsToldAMinute) {
    ++_faultsTold;
    return base::log::warning("{}", line);
  }
  ++_faultsNotTold;
  base::log::info("{}", line);
}

Server::Outcome Server::dispatch(SessionId session, int messageId, const schema::Message& message) {
  switch (messageId) {
    case PbMsgId<proto::PingPong>:
      _game.sessions().send(session, messageId, message);
      return Outcome::Handled;
    case PbMsgId<proto::Logout>: _doorman.logOut(session); return Outcome::Handled;
    case PbMsgId<proto::Login>:
      _doorman.logIn(session, static_cast<const proto::Login&>(message));
      return Outcome::Handled;
    case PbMsgId<proto::FastCreatePlayer>:
      _doorman.createGuest(session, static_cast<const proto::FastCreatePlayer&>(message));
      return Outcome::Handled;
  }

  Player* player = _game.players().find(_game.sessions().playerOf(session));
  if (!player) {
    notePeerFault(fmt::format("{} came before a login", message.GetTypeName()));
    return Outcome::NotLoggedIn;
  }
  const Game::Route* route = _game.findRoute(messageId);
  if (!route) {
    notePeerFault(fmt::format("Nothing handles {}", message.GetTypeName()));
    return Outcome::NoHandler;
  }
  Request request(*player);
  route->run(request, message);
  return request.isAnswered() || !route->hasReply ? Outcome::Handled : Outcome::Unanswered;
}

}  // namespace standin
