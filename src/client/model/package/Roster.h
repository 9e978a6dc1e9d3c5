#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace client {

// Owned things in the order in which they came, found by instance id in constant time.
template <class T>
class Roster {
public:
  using Ptr = std::shared_ptr<T>;

  const std::vector<Ptr>& all() const { return _all; }

  // The first with that id, or null.
  Ptr find(int id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
  }

  void add(Ptr thing) {
    _byId.try_emplace(thing->getId(), thing);
    _all.push_back(std::move(thing));
  }

  // Takes out the first with that id, and gives it.
  Ptr remove(int id) {
    auto removed = _byId.extract(id);
    if (!removed) return nullptr;
    std::erase(_all, removed.mapped());
    if (const auto next = std::ranges::find(_all, id, &T::getId); next != _all.end())
      _byId.emplace(id, *next);
    return removed.mapped();
  }

  void clear() {
    _all.clear();
    _byId.clear();
  }

private:
  std::vector<Ptr> _all;
  std::unordered_map<int, Ptr> _byId;
};

}  // namespace client
