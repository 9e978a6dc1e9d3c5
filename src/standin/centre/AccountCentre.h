#pragma once

#include <map>
#include <mutex>
#include <semaphore>
#include <stdexcept>

#include "standin/centre/MachineAllowance.h"
#include "standin/core/Clock.h"
#include "standin/core/Options.h"
#include "standin/storage/Database.h"

namespace standin {

// Keeps the accounts, and issues the passes with which the game server lets their owners in. Safe on any
// thread. Passwords are hashed and checked outside the lock of the stores, a few at once: the game's thread,
// which checks passes, never waits for the hashing of the web site's requests.
class AccountCentre {
public:
  // Guests that one machine may make within the hour, on the game port and as temporary accounts together. A
  // player alone needs a few at the most; without a bound one client could fill the stores, and the door,
  // with guests.
  static constexpr int kGuestsAnHour = 5;
  // Accounts that one machine may register within the hour, apart from its guests: whoever tried the game as
  // a guest a few times may still sign up, and so may a household or a class behind one address. Each costs a
  // name that is free and a hash, so this is far more than anyone signs up for and far less than fills a
  // store.
  static constexpr int kNewAccountsAnHour = 20;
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
  // Counts against the new accounts of the peer's machine, not its guests: refused with "server_full" past
  // them.
  std::string signUp(const Account& account, const std::string& peer = "");
  Pass redeem(const std::string& ticket);
  // Gives a temporary account a name and password of the player's own.
  void bind(const Account& temporary, const Account& chosen);
  // Gives an account to a user who has none.
  void adoptGuest(const std::string& user, const Account& chosen);

  // Counts against the guests of the peer's machine (`mayMakeGuest`): refused with "server_full" past them.
  Account createTemporary(const std::string& peer);
  // For a player without any account. It has no sign.
  Pass createGuestPass();
  // The name under which the account logs in to the game. Throws a Refusal.
  std::string userOf(const Account& account);
  Verdict check(const Pass& pass);
  bool isTaken(const std::string& name);
  bool hasAccount(const std::string& user);
  // Counts a guest against the peer's machine when it may be made, on the game port as well.
  bool mayMakeGuest(const std::string& peer) { return _guests.take(peer); }

private:
  struct Ticket {
    std::string user;
    int64_t expiry = 0;
  };

  void checkChoice(const Account& account);
  // `isGated` waits for a place among the hashes at once, which the game's thread does not.
  std::string hashOf(const std::string& password, bool isGated = true);
  bool isPasswordOf(const std::string& hash, const std::string& password);
  void keyNames();
  std::string add(const std::string& name, const std::string& passwordHash, std::string user);
  std::string issueTicket(const std::string& user);
  Pass issuePass(const std::string& user, const std::string& sign);

  std::recursive_mutex _mutex;
  // Each hash holds tens of megabytes for a tenth of a second.
  std::counting_semaphore<> _hashing{2};
  Clock _clock;
  bool _hashesCheaply;
  MachineAllowance _guests;
  MachineAllowance _newAccounts;
  Database _database;
  std::map<std::string, Ticket> _tickets;
};

}  // namespace standin
