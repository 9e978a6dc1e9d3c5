#pragma once

#include <deque>
#include <map>
#include <string>

#include "standin/core/Sessions.h"

namespace standin {

class AccountCentre;
class Game;
class Player;

// Lets players into their sessions and out again.
class Doorman {
public:
  // Guests that one address may make within the hour. A player alone needs a few at the most; without a bound
  // one client could fill the stores, and the door, with guests.
  static constexpr int kGuestsAnHour = 5;

  Doorman(Game& game, AccountCentre& centre) : _game(game), _centre(centre) {}

  void logIn(SessionId session, const proto::Login& login);
  void createGuest(SessionId session, const proto::FastCreatePlayer& request);
  void logOut(SessionId session);

  // From now on clients of any other version are turned away; those online are told to update.
  void requireVersion(std::string version);
  void tellTime(SessionId session);

private:
  bool accepts(const std::string& version) const { return _version.empty() || version == _version; }
  // Counts the guest against the address when it may be made.
  bool mayMakeGuest(const std::string& peer);
  void forceOffline(SessionId session);
  void seat(SessionId session, Player& player);
  void welcome(SessionId session, Player& player);

  Game& _game;
  AccountCentre& _centre;
  std::string _version;
  // The times of each address's guests within the last hour. Kept in memory only: a restart forgives.
  std::map<std::string, std::deque<int64_t>> _guestsMade;
};

}  // namespace standin
