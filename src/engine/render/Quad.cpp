#include "engine/render/Quad.h"

#include <algorithm>
#include <span>

namespace engine {

Rect changedArea(const DrawList& before, const DrawList& after) {
  std::span<const Quad> old(before), now(after);
  while (!old.empty() && !now.empty() && old.back() == now.back()) {
    old = old.first(old.size() - 1);
    now = now.first(now.size() - 1);
  }
  Rect area;
  for (size_t i = 0; i < std::max(old.size(), now.size()); ++i) {
    if (i < old.size() && i < now.size() && old[i] == now[i]) continue;
    if (i < old.size()) area = area.united(old[i].clip);
    if (i < now.size()) area = area.united(now[i].clip);
  }
  return area;
}

}  // namespace engine
