/*
 * Wraps libsodium for two kinds of secret: a random one gets a fast hash without salt, a password
 * gets a salted one that carries its own settings. `init` has to come before the rest.
 */
#include "standin/centre/Secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace standin::secrets {

void init() {
  // A second call returns 1, which is no failure; only a negative result is.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string randomText(size_t bytes) {
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  return fmt::format("{:02x}", fmt::join(random, ""));
}

std::string digest(const std::string& secret) {
  std::array<unsigned char, crypto_generichash_BYTES> hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                     secret.size(), nullptr, 0);
  // These are raw bytes, not text, and a zero may be among them.
  return {hash.begin(), hash.end()};
}

std::string hashPassword(const std::string& password, bool isCheap) {
  char hash[crypto_pwhash_STRBYTES];
  const auto passes = isCheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto memory = isCheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  if (crypto_pwhash_str(hash, password.data(), password.size(), passes, memory) != 0) {
    throw std::runtime_error("not enough memory to hash a password");
  }
  return hash;
}

// Salt and cost are read back from the hash, so cheap and slow hashes both verify here.
bool isPasswordOf(const std::string& hash, const std::string& password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace standin::secrets
