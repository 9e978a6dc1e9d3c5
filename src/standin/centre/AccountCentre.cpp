#include "standin/centre/AccountCentre.h"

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
      _database(options.dataFolder / "accounts.sqlite", !options.isThrowaway) {
  secrets::init();
  _database.run(
      "CREATE TABLE IF NOT EXISTS accounts (name BLOB PRIMARY KEY, password_hash BLOB, user BLOB UNIQUE)");
  _database.run(
      "CREATE TABLE IF NOT EXISTS passes (id INTEGER PRIMARY KEY, user BLOB, key_hash BLOB, sign_hash BLOB)");
}

std::string AccountCentre::logIn(const Account& account) {
  const std::lock_guard lock(_mutex);
  return issueTicket(userOf(account));
}

std::string AccountCentre::signUp(const Account& account) {
  const std::lock_guard lock(_mutex);
  checkChoice(account);
  return issueTicket(add(account, newUser()));
}

AccountCentre::Pass AccountCentre::redeem(const std::string& ticket) {
  const std::lock_guard lock(_mutex);
  const auto held = _tickets.extract(secrets::digest(ticket));
  if (!held || held.mapped().expiry < _clock.now()) throw Refusal("expired");
  return issuePass(held.mapped().user, secrets::randomText(kSecretBytes));
}

void AccountCentre::bind(const Account& temporary, const Account& chosen) {
  const std::lock_guard lock(_mutex);
  const std::string user = userOf(temporary);
  if (!temporary.name.ends_with(kTemporarySuffix)) throw Refusal("already_bound");
  checkChoice(chosen);
  _database.run("UPDATE accounts SET name = ?, password_hash = ? WHERE user = ?",
                {chosen.name, secrets::hashPassword(chosen.password, _hashesCheaply), user});
}

void AccountCentre::adoptGuest(const std::string& user, const Account& chosen) {
  const std::lock_guard lock(_mutex);
  checkChoice(chosen);
  add(chosen, user);
}

AccountCentre::Account AccountCentre::createTemporary() {
  const std::lock_guard lock(_mutex);
  Account account{.password = secrets::randomText(kTemporaryPasswordBytes)};
  do {
    account.name = secrets::randomText(kTemporaryNameBytes) + kTemporarySuffix;
  } while (isTaken(account.name));
  add(account, newUser());
  return account;
}

AccountCentre::Pass AccountCentre::createGuestPass() {
  const std::lock_guard lock(_mutex);
  return issuePass(kGuestMark + newUser(), "");
}

std::string AccountCentre::userOf(const Account& account) {
  const std::lock_guard lock(_mutex);
  const auto rows = _database.run("SELECT password_hash, user FROM accounts WHERE name = ?", {account.name});
  if (rows.empty() || !secrets::isPasswordOf(rows[0].bytes(0), account.password))
    throw Refusal("wrong_password");
  return rows[0].bytes(1);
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

bool AccountCentre::hasAccount(const std::string& user) {
  const std::lock_guard lock(_mutex);
  return !_database.run("SELECT 1 FROM accounts WHERE user = ?", {user}).empty();
}

bool AccountCentre::isTaken(const std::string& name) {
  const std::lock_guard lock(_mutex);
  return !_database.run("SELECT 1 FROM accounts WHERE name = ?", {name}).empty();
}

void AccountCentre::checkChoice(const Account& account) {
  const std::string& name = account.name;
  if (name.empty() || name.size() > kMaxNameBytes || name.find(kTemporarySuffix) != name.npos) {
    throw Refusal("invalid_name");
  }
  if (account.password.empty() || account.password.size() > kMaxPasswordBytes)
    throw Refusal("invalid_password");
  if (isTaken(name)) throw Refusal("name_taken");
}

std::string AccountCentre::add(const Account& account, std::string user) {
  _database.run("INSERT INTO accounts VALUES (?, ?, ?)",
                {account.name, secrets::hashPassword(account.password, _hashesCheaply), user});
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
