#pragma once

#include <map>
#include <mutex>
#include <stdexcept>

#include "standin/core/Clock.h"
#include "standin/core/Options.h"
#include "standin/storage/Database.h"

namespace standin {

// Keeps the accounts, and issues the passes with which the game server lets their owners in. Safe on any
// thread.
class AccountCentre {
public:
  static constexpr char kChannel[] = "centre";
  static constexpr char kTemporarySuffix[] = "@guest.trelvonic.test";

  struct Account {
    std::string name;
    std::string password;
  };
  struct Pass {
    std::string user;
    std::string key;
    std::string sign;
  };
  enum class Verdict { Valid, UnknownUser, WrongKey, WrongSign };
  // Its text is the error code that the client is given.
  struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
  };

  explicit AccountCentre(const Options& options);

  // These throw a Refusal. The first two give a ticket, which is good for one pass.
  std::string logIn(const Account& account);
  std::string signUp(const Account& account);
  Pass redeem(const std::string& ticket);
  // Gives a temporary account a name and password of the player's own.
  void bind(const Account& temporary, const Account& chosen);
  // Gives an account to a user who has none.
  void adoptGuest(const std::string& user, const Account& chosen);

  Account createTemporary();
  // For a player without any account. It has no sign.
  Pass createGuestPass();
  // The name under which the account logs in to the game. Throws a Refusal.
  std::string userOf(const Account& account);
  Verdict check(const Pass& pass);
  bool isTaken(const std::string& name);
  bool hasAccount(const std::string& user);

private:
  struct Ticket {
    std::string user;
    int64_t expiry = 0;
  };

  void checkChoice(const Account& account);
  void keyNames();
  std::string add(const Account& account, std::string user);
  std::string issueTicket(const std::string& user);
  Pass issuePass(const std::string& user, const std::string& sign);

  std::recursive_mutex _mutex;
  Clock _clock;
  bool _hashesCheaply;
  Database _database;
  std::map<std::string, Ticket> _tickets;
};

}  // namespace standin
