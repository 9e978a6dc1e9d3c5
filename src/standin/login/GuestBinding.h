#pragma once

#include <map>

#include "standin/core/Request.h"

namespace standin {

class AccountCentre;
class Game;

// Gives a guest an account at the centre. The name comes first, and holds only once the password has
// followed.
class GuestBinding {
public:
  GuestBinding(Game& game, AccountCentre& centre);

private:
  void chooseName(Request& request, const proto::PlayerChangeUserName& message);
  void choosePassword(Request& request, const proto::PlayerChangePassward& message);

  AccountCentre& _centre;
  std::map<int64_t, std::string> _chosenNames;
};

}  // namespace standin
