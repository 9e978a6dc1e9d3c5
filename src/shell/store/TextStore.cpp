#include "shell/store/TextStore.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Log.h"

namespace shell {
namespace fs = std::filesystem;

TextStore::TextStore(fs::path file) : _file(std::move(file)) {
  std::error_code ignored;
  if (fs::exists(_file, ignored)) load();
}

void TextStore::load() {
  try {
    _values = nlohmann::json::parse(base::readFile(_file)).get<decltype(_values)>();
  } catch (const std::exception&) {
    // The parser's own report quotes the file, which may hold secrets.
    const fs::path aside = _file.string() + ".corrupt";
    std::error_code ignored;
    fs::rename(_file, aside, ignored);
    _wasDamaged = true;
    base::log::warning("{} is corrupt; it was set aside as {}", _file.string(), aside.string());
  }
}

std::string TextStore::get(const std::string& key, const std::string& fallback) const {
  const auto entry = _values.find(key);
  return entry == _values.end() ? fallback : entry->second;
}

void TextStore::set(const std::string& key, const std::string& value) {
  const auto [entry, isNew] = _values.try_emplace(key);
  _changed |= isNew || entry->second != value;
  entry->second = value;
}

void TextStore::erase(const std::string& key) { _changed |= _values.erase(key) > 0; }

bool TextStore::flush() {
  if (!_changed || _file.empty()) return true;
  try {
    base::writeFileAtomically(
        _file, nlohmann::json(_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    _changed = false;
    return true;
  } catch (const std::exception& failure) {
    // A full disk or a read-only folder is the device's state, not a fault of the game.
    base::log::warning("Could not save {}: {}", _file.string(), failure.what());
    return false;
  }
}

}  // namespace shell
