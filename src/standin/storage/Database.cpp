/*
 * Wraps one SQLite connection so that each statement goes through run(), which prepares it, binds
 * the values, collects the rows and throws on any failure. The constructor refuses an empty or
 * damaged file, takes the file for this process alone and sets how commits reach the disk. The
 * require functions scan columns for values of the wrong type, and atomically() groups several
 * runs into one transaction. Rows carry the file's name, so that a wrong type found while reading
 * can be reported with it.
 */
#include "standin/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace standin {
namespace {

int bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, place, *number);
  const auto& bytes = std::get<std::string>(value);
  // SQLITE_STATIC means that SQLite does not copy the bytes, so the value has to stay alive until
  // the statement is done; run() holds its values that long. Strings are stored as blobs, not as
  // text.
  return sqlite3_bind_blob64(statement, place, bytes.data(), bytes.size(), SQLITE_STATIC);
}

Database::Value read(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
    return int64_t{sqlite3_column_int64(statement, column)};
  }
  // The blob is fetched before its size, since fetching may convert the value and change its
  // length. SQLite gives a null pointer for NULL and for an empty blob, and both come back as an
  // empty string.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

template <class Type>
const Type& valueOf(const Database::Row& row, size_t column) {
  // A column index past the end throws std::out_of_range from at(), not the damage report below.
  if (const auto* value = std::get_if<Type>(&row.values.at(column))) return *value;
  throw std::runtime_error(
      fmt::format("{} is damaged: a stored {} is of another type; move it away to start "
                  "afresh",
                  row.store, std::is_same_v<Type, int64_t> ? "number" : "record"));
}

}  // namespace

int64_t Database::Row::number(size_t column) const { return valueOf<int64_t>(*this, column); }

const std::string& Database::Row::bytes(size_t column) const { return valueOf<std::string>(*this, column); }

Database::Database(const std::filesystem::path& file, bool isDurable)
    : _name(file.filename().string()), _connection(nullptr, sqlite3_close) {
  // SQLite would take an empty file for a new database, and the world in it would start again unnoticed.
  // Only a missing file may do that; one that lost its contents is as damaged as one full of garbage.
  std::error_code absent;
  // For a missing file file_size() sets the error code, so the test fails and SQLite creates the
  // file below.
  if (std::filesystem::file_size(file, absent) == 0 && !absent) {
    throw std::runtime_error(
        fmt::format("{} is empty: it is damaged; move it away to start afresh", file.string()));
  }
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  // The handle is taken over before the result is looked at, because SQLite may hand one out even
  // when opening fails, and it still has to be closed.
  _connection.reset(connection);
  if (result != SQLITE_OK) {
    throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), sqlite3_errstr(result)));
  }
  run(isDurable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
  // A second server on the same folder would overwrite the first one's players.
  run("PRAGMA locking_mode = EXCLUSIVE");
  // WAL comes after the exclusive locking mode: in that order SQLite needs no shared memory file
  // for the WAL index.
  run("PRAGMA journal_mode = WAL");
  // A file whose pages are damaged may open and answer the first queries, and fail a later one in the middle
  // of the game: it is read through once here instead.
  const auto check = run("PRAGMA quick_check");
  // A sound file answers with a single row that reads "ok"; otherwise the rows describe the
  // problems, and the first is reported.
  if (check.size() != 1 || check[0].values.at(0) != Value(std::string("ok"))) {
    const auto* problem = check.empty() ? nullptr : std::get_if<std::string>(&check[0].values.at(0));
    throw std::runtime_error(fmt::format("{} is damaged: {}; move it away to start afresh", file.string(),
                                         problem ? *problem : "it does not read through"));
  }
}

std::vector<Database::Row> Database::run(const char* statement, const Values& values) {
  sqlite3_stmt* prepared = nullptr;
  // Only the first statement in the text is compiled. If this fails, SQLite leaves the pointer
  // null, so there is nothing to finalize yet.
  check(sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr) == SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
  // SQLite counts parameters from 1. The helper is called with its namespace because argument
  // lookup would also bring in std::bind.
  for (int place = 1; const Value& value : values)
    check(standin::bind(prepared, place++, value) == SQLITE_OK);

  std::vector<Row> rows;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    // This is a view of the database's own name, so a row must not outlive the Database.
    row.store = _name;
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
      row.values.push_back(read(prepared, column));
    }
  }
  // The loop also ends on an error, which must not pass for the end of the rows.
  check(result == SQLITE_DONE);
  return rows;
}

void Database::requireBytes(const char* table, std::initializer_list<const char*> columns) {
  for (const char* column : columns) {
    // Identifiers cannot be bound as parameters, so they become part of the text. NULL and text
    // pass this test.
    const auto query =
        fmt::format("SELECT 1 FROM {} WHERE typeof({}) IN ('integer', 'real') LIMIT 1", table, column);
    if (!run(query.c_str()).empty()) throw damaged(table, column);
  }
}

void Database::requireNumbers(const char* table, std::initializer_list<const char*> columns) {
  for (const char* column : columns) {
    // NULL fails here, as its type is 'null', and so does a real number.
    const auto query = fmt::format("SELECT 1 FROM {} WHERE typeof({}) != 'integer' LIMIT 1", table, column);
    if (!run(query.c_str()).empty()) throw damaged(table, column);
  }
}

std::runtime_error Database::damaged(const char* table, const char* column) const {
  return std::runtime_error(
      fmt::format("{} is damaged: {}.{} holds a value of another type; move it away to "
                  "start afresh",
                  _name, table, column));
}

void Database::atomically(const std::function<void()>& work) {
  // BEGIN stands outside the try, as there is nothing to roll back if it fails. SQLite refuses a
  // BEGIN inside a transaction, so these calls cannot be nested.
  run("BEGIN");
  try {
    work();
    run("COMMIT");
  } catch (...) {
    // After some errors, such as a full disk, SQLite may already have rolled back. A second
    // ROLLBACK would then fail, and its error would replace the one being passed on.
    if (!sqlite3_get_autocommit(_connection.get())) run("ROLLBACK");
    throw;
  }
}

// The message is that of the connection's latest call, so this must run before any other call on
// it.
void Database::check(bool succeeded) const {
  if (succeeded) return;
  throw std::runtime_error(fmt::format("{}: {}", sqlite3_db_filename(_connection.get(), "main"),
                                       sqlite3_errmsg(_connection.get())));
}

}  // namespace standin
