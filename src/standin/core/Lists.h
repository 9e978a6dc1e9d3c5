#pragma once

#include <algorithm>
#include <functional>

// Repeated fields as tables with a key.
namespace standin {

template <class List, class Value>
bool contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Null when no entry has the key.
template <class List, class Getter, class Key>
auto findIn(List& list, Getter keyOf, const Key& key) -> decltype(&*list.begin()) {
  for (auto& entry : list) {
    if (std::invoke(keyOf, entry) == key) return &entry;
  }
  return nullptr;
}

template <class List, class Getter, class Setter, class Key>
auto& findOrAdd(List& list, Getter keyOf, Setter setKey, const Key& key) {
  if (auto* found = findIn(list, keyOf, key)) return *found;
  auto& added = *list.Add();
  std::invoke(setKey, added, key);
  return added;
}

// Adds the entry at the end, and drops the oldest beyond the `kept` last.
template <class List, class Entry>
void keepLast(List& list, const Entry& entry, int kept) {
  *list.Add() = entry;
  if (list.size() > kept) list.DeleteSubrange(0, list.size() - kept);
}

// The other entries keep their addresses.
template <class List, class Getter, class Key>
void eraseFrom(List& list, Getter keyOf, Key key) {
  for (int index = list.size(); index-- > 0;) {
    if (std::invoke(keyOf, list.Get(index)) == key) list.DeleteSubrange(index, 1);
  }
}

}  // namespace standin
