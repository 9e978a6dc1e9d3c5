/*
 * Keeps the trail of screens free of loops by cutting it back to the point where a screen was
 * first recorded.
 */
#include "client/model/hub/BackStack.h"

#include <algorithm>

namespace client {

void BackStack::push(ViewType type, ViewData data) {
  if (type == ViewType::home) reset();
  // Pushing shop onto home, shop, bag leaves home, shop: the old entry goes with all after it, and
  // the new data takes its place.
  _entries.erase(std::ranges::find(_entries, type, &Entry::type), _entries.end());
  _entries.push_back({type, data});
}

BackStack::Entry BackStack::pop() {
  if (!_entries.empty()) _entries.pop_back();
  if (_entries.empty()) _entries.emplace_back();
  return _entries.back();
}

}  // namespace client
