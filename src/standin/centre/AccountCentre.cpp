#include "standin/centre/AccountCentre.h"

#include "base/NameKey.h"
#include "standin/centre/Secrets.h"

namespace standin {
namespace {

// The client knows a guest by it.
constexpr char kGuestMark = '#';
constexpr size_t kSecretBytes = 16;
constexpr size_t kTemporaryNameBytes = 4;
constexpr size_t kTemporaryPasswordBytes = 12;
constexpr size_t kMaxNameBytes = 50;
constexpr size_t kMaxPasswordBytes = 50;
constexpr int64_t kTicketSeconds = 5 * base::kMinute;
// Each device keeps its own pass; the oldest gives way.
constexpr int64_t kPassesPerUser = 16;

std::string newUser() { return "u" + secrets::randomText(kSecretBytes); }

}  // namespace

AccountCentre::AccountCentre(const Options& options)
    : _clock(options.now),
      _hashesCheaply(options.isThrowaway),
      _guests(options.now, kGuestsAnHour, "guests"),
      _newAccounts(options.now, kNewAccountsAnHour, "new accounts"),
      _database(options.dataFolder / "accounts.sqlite", !options.isThrowaway) {
  secrets::init();
  _database.run(
      "CREATE TABLE IF NOT EXISTS accounts (name BLOB PRIMARY KEY, password_hash BLOB, user BLOB UNIQUE, "
      "name_key BLOB)");
  keyNames();
  _database.run(
      "CREATE TABLE IF NOT EXISTS passes (id INTEGER PRIMARY KEY, user BLOB, key_hash BLOB, sign_hash BLOB)");
  // A damaged account stops the server as it starts, not the one who logs in to it.
  _database.requireBytes("accounts", {"name", "password_hash", "user", "name_key"});
  _database.requireBytes("passes", {"user", "key_hash", "sign_hash"});
}

std::string AccountCentre::logIn(const Account& account) {
  const std::string user = userOf(account);
  const std::lock_guard lock(_mutex);
  return issueTicket(user);
}

// The name is looked at again once the password is hashed, for another may have taken it meanwhile.
std::string AccountCentre::signUp(const Account& account, const std::string& peer) {
  checkChoice(account);
  if (!_newAccounts.take(peer)) throw Refusal("server_full");
  const std::string hash = hashOf(account.password);
  const std::lock_guard lock(_mutex);
  if (isTaken(account.name)) throw Refusal("name_taken");
  return issueTicket(add(account.name, hash, newUser()));
}

AccountCentre::Pass AccountCentre::redeem(const std::string& ticket) {
  const std::lock_guard lock(_mutex);
  const auto held = _tickets.extract(secrets::digest(ticket));
  if (!held || held.mapped().expiry < _clock.now()) throw Refusal("expired");
  return issuePass(held.mapped().user, secrets::randomText(kSecretBytes));
}

// Of two bindings of one temporary account at once, only the first renames it.
void AccountCentre::bind(const Account& temporary, const Account& chosen) {
  const std::string user = userOf(temporary);
  if (!temporary.name.ends_with(kTemporarySuffix)) throw Refusal("already_bound");
  checkChoice(chosen);
  const std::string hash = hashOf(chosen.password);
  const std::lock_guard lock(_mutex);
  if (_database.run("SELECT 1 FROM accounts WHERE user = ? AND name = ?", {user, temporary.name}).empty())
    throw Refusal("already_bound");
  if (isTaken(chosen.name)) throw Refusal("name_taken");
  _database.run("UPDATE accounts SET name = ?, password_hash = ?, name_key = ? WHERE user = ?",
                {chosen.name, hash, base::nameKey(chosen.name), user});
}

// On the game's thread, which waits for no hashes of the web site's.
void AccountCentre::adoptGuest(const std::string& user, const Account& chosen) {
  checkChoice(chosen);
  const std::string hash = hashOf(chosen.password, false);
  const std::lock_guard lock(_mutex);
  if (isTaken(chosen.name)) throw Refusal("name_taken");
  add(chosen.name, hash, user);
}

AccountCentre::Account AccountCentre::createTemporary(const std::string& peer) {
  if (!mayMakeGuest(peer)) throw Refusal("server_full");
  Account account{.password = secrets::randomText(kTemporaryPasswordBytes)};
  const std::string hash = hashOf(account.password);
  const std::lock_guard lock(_mutex);
  do {
    account.name = secrets::randomText(kTemporaryNameBytes) + kTemporarySuffix;
  } while (isTaken(account.name));
  add(account.name, hash, newUser());
  return account;
}

AccountCentre::Pass AccountCentre::createGuestPass() {
  const std::lock_guard lock(_mutex);
  return issuePass(kGuestMark + newUser(), "");
}

// Names that look alike are one account. Where a store of before has two such, the one typed exactly comes
// first.
std::string AccountCentre::userOf(const Account& account) {
  // No account was ever given a longer name, and keying one would hold every other login up.
  if (account.name.size() > kMaxNameBytes) throw Refusal("wrong_password");
  std::vector<std::pair<std::string, std::string>> candidates;
  {
    const std::lock_guard lock(_mutex);
    const auto rows =
        _database.run("SELECT password_hash, user FROM accounts WHERE name_key = ? ORDER BY name = ? DESC",
                      {base::nameKey(account.name), account.name});
    for (const auto& row : rows) candidates.emplace_back(row.bytes(0), row.bytes(1));
  }
  for (const auto& [hash, user] : candidates) {
    if (isPasswordOf(hash, account.password)) return user;
  }
  throw Refusal("wrong_password");
}

AccountCentre::Verdict AccountCentre::check(const Pass& pass) {
  const std::lock_guard lock(_mutex);
  const auto rows = _database.run("SELECT key_hash, sign_hash FROM passes WHERE user = ?", {pass.user});
  for (const auto& row : rows) {
    if (row.bytes(0) != secrets::digest(pass.key)) continue;
    return row.bytes(1) == secrets::digest(pass.sign) ? Verdict::Valid : Verdict::WrongSign;
  }
  return rows.empty() ? Verdict::UnknownUser : Verdict::WrongKey;
}

// A store of before has no keys yet, or keys of an earlier judgement of what looks alike: those are made
// again, once. Two accounts whose names have come to look alike both stay, each found by its own password.
void AccountCentre::keyNames() {
  const auto columns =
      _database.run("SELECT name FROM pragma_table_info('accounts') WHERE name = 'name_key'");
  if (columns.empty()) _database.run("ALTER TABLE accounts ADD COLUMN name_key BLOB");
  // Kept as text: the keys change with the Unicode data as well as with the rules that read it.
  _database.run("CREATE TABLE IF NOT EXISTS name_keys (version INTEGER)");
  const std::string version = base::nameKeyVersion();
  const bool isCurrent = !_database.run("SELECT 1 FROM name_keys WHERE version = ?", {version}).empty();
  _database.atomically([&] {
    const auto stale = _database.run(isCurrent ? "SELECT name FROM accounts WHERE name_key IS NULL"
                                               : "SELECT name FROM accounts");
    for (const auto& row : stale) {
      _database.run("UPDATE accounts SET name_key = ? WHERE name = ?",
                    {base::nameKey(row.bytes(0)), row.bytes(0)});
    }
    _database.run("DELETE FROM name_keys");
    _database.run("INSERT INTO name_keys VALUES (?)", {version});
  });
  _database.run("CREATE INDEX IF NOT EXISTS accounts_by_key ON accounts (name_key)");
}

bool AccountCentre::hasAccount(const std::string& user) {
  const std::lock_guard lock(_mutex);
  return !_database.run("SELECT 1 FROM accounts WHERE user = ?", {user}).empty();
}

bool AccountCentre::isTaken(const std::string& name) {
  const std::lock_guard lock(_mutex);
  return !_database.run("SELECT 1 FROM accounts WHERE name_key = ?", {base::nameKey(name)}).empty();
}

void AccountCentre::checkChoice(const Account& account) {
  const std::string& name = account.name;
  if (name.size() > kMaxNameBytes || !base::isPlainText(name) || base::nameKey(name).empty() ||
      name.find(kTemporarySuffix) != name.npos) {
    throw Refusal("invalid_name");
  }
  if (account.password.empty() || account.password.size() > kMaxPasswordBytes)
    throw Refusal("invalid_password");
  if (isTaken(name)) throw Refusal("name_taken");
}

std::string AccountCentre::hashOf(const std::string& password, bool isGated) {
  if (!isGated) return secrets::hashPassword(password, _hashesCheaply);
  _hashing.acquire();
  try {
    std::string hash = secrets::hashPassword(password, _hashesCheaply);
    _hashing.release();
    return hash;
  } catch (...) {
    _hashing.release();
    throw;
  }
}

bool AccountCentre::isPasswordOf(const std::string& hash, const std::string& password) {
  _hashing.acquire();
  const bool isIt = secrets::isPasswordOf(hash, password);
  _hashing.release();
  return isIt;
}

std::string AccountCentre::add(const std::string& name, const std::string& passwordHash, std::string user) {
  _database.run("INSERT INTO accounts VALUES (?, ?, ?, ?)", {name, passwordHash, user, base::nameKey(name)});
  return user;
}

std::string AccountCentre::issueTicket(const std::string& user) {
  std::erase_if(_tickets, [this](const auto& entry) { return entry.second.expiry < _clock.now(); });
  std::string ticket = secrets::randomText(kSecretBytes);
  _tickets[secrets::digest(ticket)] = {user, _clock.now() + kTicketSeconds};
  return ticket;
}

AccountCentre::Pass AccountCentre::issuePass(const std::string& user, const std::string& sign) {
  Pass pass{user, secrets::randomText(kSecretBytes), sign};
  _database.atomically([&] {
    _database.run("INSERT INTO passes VALUES (NULL, ?, ?, ?)",
                  {user, secrets::digest(pass.key), secrets::digest(sign)});
    _database.run(
        "DELETE FROM passes WHERE id IN (SELECT id FROM passes WHERE user = ? ORDER BY id DESC LIMIT -1 "
        "OFFSET ?)",
        {user, kPassesPerUser});
  });
  return pass;
}

}  // namespace standin
