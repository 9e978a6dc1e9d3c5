#pragma once

#include <optional>

#include "standin/centre/AccountCentre.h"
#include "standin/core/Game.h"
#include "standin/login/Doorman.h"
#include "standin/login/GuestBinding.h"

namespace standin {

// The login gate and the game server, without any transport. It reads the tables of the `schema::AllConfig`
// that its host has loaded, and belongs to one thread.
class Server {
public:
  enum class Outcome { Handled, Unanswered, NoHandler, NotLoggedIn, Malformed, Failed };

  explicit Server(const Options& options);

  // What the gate says, unasked, to whoever connects.
  base::Frame gateAnswer() const;
  void setGateOpen(bool isOpen) { _isGateOpen = isOpen; }

  // What a client that the full server turns away hears in answer to this, its first message: the login's
  // own word for a full server. Nothing for other messages.
  std::optional<base::Frame> fullAnswer(const base::Frame& request) const;

  SessionId open(Link link) { return _game.sessions().open(std::move(link)); }
  Outcome receive(SessionId session, const base::Frame& frame);
  void close(SessionId session);
  bool isLoggedIn(SessionId session) { return _game.sessions().playerOf(session) != 0; }
  // Logs everybody out, before the server ends.
  void closeAll();
  // Call it at least once a second.
  void tick();

  void requireVersion(const std::string& version);
  // After the clock was set.
  void announceTime();

  Game& game() { return _game; }
  AccountCentre& centre() { return _centre; }

  // What peers send wrongly is told on the console this many times a minute at most, and in the log always:
  // a peer that sends nothing else would fill the console, and hold the game up while it is printed.
  static constexpr int kFaultsToldAMinute = 10;

private:
  Outcome dispatch(SessionId session, int messageId, const schema::Message& message);
  void notePeerFault(const std::string& line);
  // Once the minute of the faults is over, tells how many of them the console did not show.
  void closeFaultsMinute();

  int _gamePort;
  bool _isGateOpen = true;
  AccountCentre _centre;
  Game _game;
  Doorman _doorman;
  GuestBinding _guestBinding{_game, _centre};
  int64_t _faultsMinute = 0;
  int _faultsTold = 0;
  int _faultsNotTold = 0;
};

}  // namespace standin
