#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace shell {

// Texts by key in one JSON file that only the user can read. A corrupt file is set aside and logged.
// Without a path nothing is kept beyond the object's life.
class TextStore {
public:
  explicit TextStore(std::filesystem::path file);

  std::string get(const std::string& key, const std::string& fallback = {}) const;
  void set(const std::string& key, const std::string& value);
  void erase(const std::string& key);
  // Writes the file if anything changed. False, with a log line, when the file could not be written: what
  // changed is then only in memory, and the next flush tries again.
  bool flush();
  // Whether the file was there but could not be read, and so was set aside.
  bool wasDamaged() const { return _wasDamaged; }

private:
  void load();

  std::filesystem::path _file;
  std::map<std::string, std::string> _values;
  bool _changed = false;
  bool _wasDamaged = false;
};

}  // namespace shell
