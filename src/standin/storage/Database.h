#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace standin {

// One SQLite file. Values are only ever bound, and every failure throws.
class Database {
public:
  using Value = std::variant<int64_t, std::string>;
  using Values = std::vector<Value>;

  struct Row {
    Values values;
    int64_t number(size_t column) const { return std::get<int64_t>(values.at(column)); }
    const std::string& bytes(size_t column) const { return std::get<std::string>(values.at(column)); }
  };

  // Without `isDurable` a commit does not wait for the disk.
  Database(const std::filesystem::path& file, bool isDurable);

  std::vector<Row> run(const char* statement, const Values& values = {});
  // All of the work is stored, or none of it.
  void atomically(const std::function<void()>& work);

private:
  void check(bool succeeded) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace standin
