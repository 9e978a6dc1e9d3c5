#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "schema/Messages.h"

namespace schema {

// The rows of one table by ascending id, whatever their type.
class RowIndex {
public:
  struct Entry {
    int64_t id;
    const Message* row;
  };

  explicit RowIndex(std::string_view name) : _name(name) {}

  std::string_view name() const { return _name; }
  const std::vector<Entry>& entries() const { return _entries; }
  const Message* find(int64_t id) const;
  const Message& at(int64_t id) const;
  const Message* atOrBelow(int64_t id) const;
  int count() const;

  // A later row replaces an earlier one of the same id.
  void put(int64_t id, const Message* row);
  void clear() { _entries.clear(); }

private:
  std::string_view _name;
  std::vector<Entry> _entries;
};

// A view of one read-only configuration table. It iterates by ascending id.
template <class Row>
class Table {
public:
  class Iterator {
  public:
    using value_type = Row;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const RowIndex::Entry* entry) : _entry(entry) {}
    const Row& operator*() const { return static_cast<const Row&>(*_entry->row); }
    const Row* operator->() const { return &**this; }
    Iterator& operator++() { return *this = Iterator(_entry + 1); }
    Iterator operator++(int) { return Iterator(_entry++); }
    bool operator==(const Iterator&) const = default;

  private:
    const RowIndex::Entry* _entry = nullptr;
  };

  explicit Table(const RowIndex& rows) : _rows(&rows) {}

  // Null for an id without a row.
  const Row* find(int64_t id) const { return static_cast<const Row*>(_rows->find(id)); }
  // Throws, naming the table and the id.
  const Row& at(int64_t id) const { return static_cast<const Row&>(_rows->at(id)); }
  bool contains(int64_t id) const { return _rows->find(id) != nullptr; }
  // The row of the highest id not above this one, or null: for a table with a row from some level on, read
  // at a level beyond its last row.
  const Row* atOrBelow(int64_t id) const { return static_cast<const Row*>(_rows->atOrBelow(id)); }

  // The row with the lowest id that passes the test, or null.
  template <class Test>
  const Row* findIf(Test test) const {
    for (const Row& row : *this) {
      if (test(row)) return &row;
    }
    return nullptr;
  }

  int size() const { return static_cast<int>(_rows->entries().size()); }
  bool empty() const { return _rows->entries().empty(); }
  // The length of the run of ids 1, 2, 3, …, for a table that is read by position.
  int count() const { return _rows->count(); }

  Iterator begin() const { return Iterator(_rows->entries().data()); }
  Iterator end() const { return Iterator(_rows->entries().data() + size()); }

private:
  const RowIndex* _rows;
};

}  // namespace schema

// Rows outlive the view through which they were found.
template <class Row>
inline constexpr bool std::ranges::enable_borrowed_range<schema::Table<Row>> = true;
