#pragma once

#include "base/Owner.h"
#include "base/Service.h"
#include "base/Signal.h"
#include "schema/Messages.h"

namespace client {

struct ServerEntry;

// The way from the title's enter button into the game: connect to the chosen server, log in or create a
// guest, and hear how far the player has come. The spinner shows from the tap until one of the answers
// below, which the title screen hears.
class LoginEntry : public base::Service<LoginEntry>, public base::Owner {
public:
  // What is sent once the game server is connected.
  enum class LoginType { CREATE, LOGIN_WITH_PASSWORD };

  LoginEntry();

  // Logs in with the stored credentials, connecting first when needed; without any, creates a guest.
  void enter();
  // Asks the login channel's provider for a guest account; the game server's guest follows on connecting.
  void createGuest();
  // The title screen has gone: a connection under way is not carried on, and its spinner goes.
  void abandon();
  // The servers that the enter button connects to from now on.
  void chooseServer(const ServerEntry& server);
  // Ends the session for good: no reconnect follows.
  void endSession();

  // The server could not be reached, or its gate named no game server.
  base::Signal<>& unreachable() { return _unreachable; }
  // The gate's answer made no sense; another try may meet a sound server.
  base::Signal<>& gateGarbled() { return _gateGarbled; }
  // The game server answered the login; the account holds its result.
  base::Signal<>& loginAnswered() { return _loginAnswered; }
  base::Signal<const proto::FastCreatePlayerResult&>& guestCreated() { return _guestCreated; }
  // The player's state, which follows every login.
  base::Signal<const proto::PlayerBaseInformation&>& playerArrived() { return _playerArrived; }

private:
  void onConnectFailed();
  void onGateGarbled();
  void onConnected();
  void onLoginResult();
  void onGuestCreated(const proto::FastCreatePlayerResult& reply);
  void onPlayerInfo(const proto::PlayerBaseInformation& state);
  void releaseSpinner();

  LoginType _loginType = LoginType::CREATE;
  // A reconnect logs in by itself; only a connection that the enter button asked for is carried on here.
  bool _isConnecting = false;
  int _spinner = 0;
  base::Signal<> _unreachable;
  base::Signal<> _gateGarbled;
  base::Signal<> _loginAnswered;
  base::Signal<const proto::FastCreatePlayerResult&> _guestCreated;
  base::Signal<const proto::PlayerBaseInformation&> _playerArrived;
};

inline LoginEntry& loginEntry() { return LoginEntry::Instance(); }

}  // namespace client
