#include "shell/store/CredentialStore.h"

namespace shell {
namespace fs = std::filesystem;
namespace {

constexpr size_t kLongestSecret = 4096;

fs::path privateFileIn(const fs::path& folder) {
  if (folder.empty()) return {};
  std::error_code ignored;  // Saving reports a folder that cannot be used.
  fs::create_directories(folder, ignored);
  fs::permissions(folder, fs::perms::owner_all, ignored);
  return folder / "credentials.json";
}

}  // namespace

CredentialStore::CredentialStore(const fs::path& folder, Keyring* keyring)
    : _keyring(keyring), _file(privateFileIn(folder)) {}

std::string CredentialStore::get(const std::string& key) const {
  // The file holds a secret only when the keyring missed it, so its copy is the newer one.
  const std::string secret = _file.get(key);
  return secret.empty() && _keyring ? _keyring->lookup(key).value_or("") : secret;
}

bool CredentialStore::set(const std::string& key, const std::string& secret) {
  // No password or sign is near this long: whatever is, comes from a fault, and is not kept.
  if (secret.size() > kLongestSecret) return false;
  const bool inKeyring = _keyring && _keyring->store(key, secret);
  if (inKeyring || secret.empty()) {
    _file.erase(key);
  } else {
    _file.set(key, secret);
  }
  return _file.flush();
}

}  // namespace shell
