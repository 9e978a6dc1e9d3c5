#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace standin {

// One SQLite file. Values are only ever bound, and every failure throws.
class Database {
public:
  using Value = std::variant<int64_t, std::string>;
  using Values = std::vector<Value>;

  // A value of another type than its column's is damage to the file, and throws std::runtime_error with its
  // name.
  struct Row {
    Values values;
    std::string_view store;  // The file's name.

    int64_t number(size_t column) const;
    const std::string& bytes(size_t column) const;
  };

  // Without `isDurable` a commit does not wait for the disk.
  Database(const std::filesystem::path& file, bool isDurable);

  // The file's name, which a damaged store is reported by.
  const std::string& name() const { return _name; }

  std::vector<Row> run(const char* statement, const Values& values = {});
  // Throws, with the file's name, where a column that the reader takes as bytes holds a number, or one that
  // it takes as a number holds anything else: the server stops as it starts rather than when it reads one.
  void requireBytes(const char* table, std::initializer_list<const char*> columns);
  void requireNumbers(const char* table, std::initializer_list<const char*> columns);
  // All of the work is stored, or none of it.
  void atomically(const std::function<void()>& work);

private:
  void check(bool succeeded) const;
  std::runtime_error damaged(const char* table, const char* column) const;

  std::string _name;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace standin
