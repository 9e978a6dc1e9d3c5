#include "shell/store/KeyValueStore.h"

#include <charconv>

namespace shell {

int64_t KeyValueStore::getInteger(const std::string& key, int64_t fallback) const {
  const std::string text = _store.get(key);
  int64_t value = fallback;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace shell
