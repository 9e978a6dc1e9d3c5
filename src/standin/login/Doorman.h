#pragma once

#include <string>

#include "standin/core/Sessions.h"

namespace standin {

class AccountCentre;
class Game;
class Player;

// Lets players into their sessions and out again.
class Doorman {
public:
  Doorman(Game& game, AccountCentre& centre) : _game(game), _centre(centre) {}

  void logIn(SessionId session, const proto::Login& login);
  void createGuest(SessionId session, const proto::FastCreatePlayer& request);
  void logOut(SessionId session);

  // From now on clients of any other version are turned away; those online are told to update.
  void requireVersion(std::string version);
  void tellTime(SessionId session);

private:
  bool accepts(const std::string& version) const { return _version.empty() || version == _version; }
  void forceOffline(SessionId session);
  void seat(SessionId session, Player& player);
  void welcome(SessionId session, Player& player);

  Game& _game;
  AccountCentre& _centre;
  std::string _version;
};

}  // namespace standin
