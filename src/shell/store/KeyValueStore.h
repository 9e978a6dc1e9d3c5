#pragma once

#include <cstdint>

#include "base/Service.h"
#include "shell/store/TextStore.h"

namespace shell {

// The player's settings on this device. Never holds a secret.
class KeyValueStore : public base::Service<KeyValueStore> {
public:
  explicit KeyValueStore(std::filesystem::path file = {}) : _store(std::move(file)) {}
  ~KeyValueStore() { flush(); }

  std::string getString(const std::string& key, const std::string& fallback = {}) const {
    return _store.get(key, fallback);
  }
  void setString(const std::string& key, const std::string& value) { _store.set(key, value); }
  int64_t getInteger(const std::string& key, int64_t fallback = 0) const;
  void setInteger(const std::string& key, int64_t value) { _store.set(key, std::to_string(value)); }
  // False when the file could not be written.
  bool flush() { return _store.flush(); }
  bool wasDamaged() const { return _store.wasDamaged(); }

private:
  TextStore _store;
};

}  // namespace shell
