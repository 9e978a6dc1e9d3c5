#pragma once

#include <optional>
#include <vector>

#include "client/common/ViewType.h"

namespace client {

// What a screen needs to be shown again.
struct ViewData {
  std::optional<int> value;  // A tab, store type, menu, position or card id.
  bool flag = false;

  bool operator==(const ViewData&) const = default;
};

// The screens that the back button leads through. Each kind of screen is in it at most once.
class BackStack {
public:
  struct Entry {
    ViewType type = ViewType::home;
    ViewData data;

    bool operator==(const Entry&) const = default;
  };

  // Records the screen now shown.
  void push(ViewType type, ViewData data);
  // The screen to go back to, which becomes the current one; home when there is none.
  Entry pop();
  // The screen recorded last; home when there is none.
  Entry last() const { return _entries.empty() ? Entry{} : _entries.back(); }
  void reset() { _entries.clear(); }

private:
  std::vector<Entry> _entries;  // The last is the current screen.
};

}  // namespace client
