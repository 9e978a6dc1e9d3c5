#pragma once

#include <optional>

#include "base/Service.h"
#include "shell/store/TextStore.h"

namespace shell {

// Where the system keeps secrets.
class Keyring {
public:
  virtual ~Keyring() = default;
  virtual std::optional<std::string> lookup(const std::string& key) = 0;
  // False when the keyring cannot be reached. An empty secret removes the entry.
  virtual bool store(const std::string& key, const std::string& secret) = 0;
};

// Passwords and signs: in the keyring where there is one, else in a file that only the user can read, in a
// folder that only the user can enter. With neither, nothing is kept beyond the object's life.
class CredentialStore : public base::Service<CredentialStore> {
public:
  explicit CredentialStore(const std::filesystem::path& folder = {}, Keyring* keyring = nullptr);

  // Empty when there is none.
  std::string get(const std::string& key) const;
  // Saved at once. An empty secret removes the entry. False when it could not be kept beyond this run.
  bool set(const std::string& key, const std::string& secret);
  // Whether the file was there but unreadable, so that what it held is lost.
  bool wasDamaged() const { return _file.wasDamaged(); }

private:
  Keyring* _keyring;
  TextStore _file;
};

}  // namespace shell
