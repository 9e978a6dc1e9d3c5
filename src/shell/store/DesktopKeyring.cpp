#include "shell/store/DesktopKeyring.h"

#include <libsecret/secret.h>

#include "base/Log.h"

namespace shell {
namespace {

const SecretSchema kSchema{
    "com.trelvonic.card",
    SECRET_SCHEMA_NONE,
    {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Without this test the library would start a session bus of its own, only to find no keyring on it.
bool hasSessionBus() {
  const auto socket = std::filesystem::path(g_get_user_runtime_dir()) / "bus";
  return g_getenv("DBUS_SESSION_BUS_ADDRESS") || g_file_test(socket.c_str(), G_FILE_TEST_EXISTS);
}

}  // namespace

template <class Call>
bool DesktopKeyring::attempt(Call call) {
  if (!_isAvailable || !hasSessionBus()) return false;
  GError* failure = nullptr;
  call(&failure);
  if (!failure) return true;
  base::log::info("No keyring: {}", failure->message);
  g_error_free(failure);
  return _isAvailable = false;
}

std::optional<std::string> DesktopKeyring::lookup(const std::string& key) {
  std::optional<std::string> secret;
  attempt([&](GError** failure) {
    gchar* found = secret_password_lookup_sync(&kSchema, nullptr, failure, "profile", _profile.c_str(), "key",
                                               key.c_str(), nullptr);
    if (found) secret = found;
    secret_password_free(found);
  });
  return secret;
}

bool DesktopKeyring::store(const std::string& key, const std::string& secret) {
  return attempt([&](GError** failure) {
    if (secret.empty()) {
      secret_password_clear_sync(&kSchema, nullptr, failure, "profile", _profile.c_str(), "key", key.c_str(),
                                 nullptr);
    } else {
      secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Trelvonic " + key).c_str(),
                                 secret.c_str(), nullptr, failure, "profile", _profile.c_str(), "key",
                                 key.c_str(), nullptr);
    }
  });
}

}  // namespace shell
