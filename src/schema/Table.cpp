/*
 * Finds rows by binary search, which relies on `put` keeping the entries ascending by id and free
 * of duplicates.
 */
#include "schema/Table.h"

namespace schema {

const Message* RowIndex::find(int64_t id) const {
  const auto entry = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
  return entry != _entries.end() && entry->id == id ? entry->row : nullptr;
}

const Message& RowIndex::at(int64_t id) const {
  if (const Message* row = find(id)) return *row;
  throw std::out_of_range(fmt::format("table {} has no row {}", _name, id));
}

const Message* RowIndex::atOrBelow(int64_t id) const {
  const auto above = std::ranges::upper_bound(_entries, id, {}, &Entry::id);
  return above == _entries.begin() ? nullptr : std::prev(above)->row;
}

int RowIndex::count() const {
  int run = 0;
  // Ids 1, 2, 4 give 2: after a gap no later id can equal `run + 1`.
  for (const Entry& entry : _entries) run += entry.id == run + 1;
  return run;
}

void RowIndex::put(int64_t id, const Message* row) {
  // Ascending input is appended without a search. Past this line some id is not below the new one,
  // so `place` can be dereferenced.
  if (_entries.empty() || _entries.back().id < id) return _entries.push_back({id, row});
  const auto place = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
  if (place->id == id) {
    place->row = row;
  } else {
    _entries.insert(place, {id, row});
  }
}

}  // namespace schema
