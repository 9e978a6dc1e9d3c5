#include "engine/render/Quad.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>

namespace engine {
namespace {

// Rectangles closer than this are painted as one: each painted rectangle costs a pass over the frame's quads.
constexpr float kAffordableWaste = 32 * 32;
// Past this many, the two that waste least when joined are joined.
constexpr size_t kMostAreas = 32;
// Opaque quads above the changes that hide less than this are not worth cutting around.
constexpr float kWorthyCover = 64 * 64;
constexpr size_t kMostCovers = 8;
// Two frames of as many quads are compared place by place while at most one place in this many differs.
constexpr size_t kPlacesPerDifference = 8;

float areaOf(const Rect& r) { return r.isEmpty() ? 0 : r.width * r.height; }

// The pixels that painting both as one would paint needlessly. Asked of every pair of areas as they are
// joined, so worked out in place for the areas that are not empty, which are all that are ever joined.
float wasteOfJoining(const Rect& a, const Rect& b) {
  if (a.isEmpty() || b.isEmpty()) return areaOf(a.united(b)) - areaOf(a) - areaOf(b);
  const float across = std::max(a.maxX(), b.maxX()) - std::min(a.x, b.x);
  const float down = std::max(a.maxY(), b.maxY()) - std::min(a.y, b.y);
  const float overlapAcross = std::min(a.maxX(), b.maxX()) - std::max(a.x, b.x);
  const float overlapDown = std::min(a.maxY(), b.maxY()) - std::max(a.y, b.y);
  const float overlap = overlapAcross > 0 && overlapDown > 0 ? overlapAcross * overlapDown : 0;
  return across * down - a.width * a.height - b.width * b.height + overlap;
}

struct QuadHash {
  size_t operator()(const Quad* quad) const {
    size_t seed = std::hash<const void*>()(quad->pixels.get());
    const auto mixBits = [&seed](uint32_t bits) { seed ^= bits + 0x9e3779b9 + (seed << 6) + (seed >> 2); };
    // Adding zero makes -0 and 0 alike, as == has them.
    const auto mix = [&mixBits](float value) { mixBits(std::bit_cast<uint32_t>(value + 0.f)); };
    for (const Rect& r : {quad->source, quad->clip}) {
      mix(r.x), mix(r.y), mix(r.width), mix(r.height);
    }
    const Transform& t = quad->place;
    mix(t.a), mix(t.b), mix(t.c), mix(t.d), mix(t.tx), mix(t.ty);
    const Color c = quad->color;
    mixBits(uint32_t{c.r} << 24 | uint32_t{c.g} << 16 | uint32_t{c.b} << 8 | c.a);
    return seed;
  }
};

// What comparing two frames needs, kept for the next.
struct Matching {
  // Of each quad of the last frame, by its hash and then its place in the list.
  std::vector<std::pair<size_t, size_t>> hashes;
  std::vector<bool> oldKept;
  std::vector<const Quad*> nowKept, oldKeptInOrder;
};

// Calls `use` with the pieces of `area` that lie outside `hole`.
template <class Use>
void subtract(const Rect& area, const Rect& hole, Use use) {
  const Rect common = area.intersection(hole);
  if (common.isEmpty()) return use(area);
  if (common.y > area.y) use(Rect(area.x, area.y, area.width, common.y - area.y));
  if (common.maxY() < area.maxY()) use(Rect(area.x, common.maxY(), area.width, area.maxY() - common.maxY()));
  if (common.x > area.x) use(Rect(area.x, common.y, common.x - area.x, common.height));
  if (common.maxX() < area.maxX())
    use(Rect(common.maxX(), common.y, area.maxX() - common.maxX(), common.height));
}

class Areas {
public:
  // What lies under these is hidden in both frames.
  explicit Areas(std::vector<Rect> covers) : _covers(std::move(covers)) {}

  void add(const Rect& area) { addOutside(area, 0); }

  std::vector<Rect> take() && { return std::move(_rects); }

private:
  void addOutside(const Rect& area, size_t cover) {
    if (area.isEmpty()) return;
    if (cover == _covers.size()) return join(area);
    subtract(area, _covers[cover], [&](const Rect& piece) { addOutside(piece, cover + 1); });
  }

  void join(const Rect& area) {
    Rect grown = area;
    // Joining may bring the result near others, so it goes round until none is near.
    for (bool joined = true; joined;) {
      joined = false;
      for (auto it = _rects.begin(); it != _rects.end(); ++it) {
        if (wasteOfJoining(*it, grown) <= kAffordableWaste) {
          grown = grown.united(*it);
          _rects.erase(it);
          joined = true;
          break;
        }
      }
    }
    _rects.push_back(grown);
    if (_rects.size() > kMostAreas) joinCheapestPair();
  }

  void joinCheapestPair() {
    size_t first = 0, second = 1;
    float least = wasteOfJoining(_rects[0], _rects[1]);
    for (size_t i = 0; i < _rects.size(); ++i) {
      for (size_t j = i + 1; j < _rects.size(); ++j) {
        if (const float waste = wasteOfJoining(_rects[i], _rects[j]); waste < least) {
          least = waste;
          first = i;
          second = j;
        }
      }
    }
    const Rect joined = _rects[first].united(_rects[second]);
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(second));
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(first));
    join(joined);
  }

  std::vector<Rect> _covers;
  std::vector<Rect> _rects;
};

// The largest opaque areas of quads that are the same in both frames and lie above every change.
std::vector<Rect> coversOf(std::span<const Quad> unchangedTop) {
  std::vector<Rect> covers;
  for (const Quad& quad : unchangedTop) {
    if (areaOf(quad.cover) >= kWorthyCover) covers.push_back(quad.cover);
  }
  std::sort(covers.begin(), covers.end(), [](const Rect& a, const Rect& b) { return areaOf(a) > areaOf(b); });
  if (covers.size() > kMostCovers) covers.resize(kMostCovers);
  return covers;
}

}  // namespace

std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after) {
  std::span<const Quad> old(before), now(after);
  while (!old.empty() && !now.empty() && old.front() == now.front()) {
    old = old.subspan(1);
    now = now.subspan(1);
  }
  while (!old.empty() && !now.empty() && old.back() == now.back()) {
    old = old.first(old.size() - 1);
    now = now.first(now.size() - 1);
  }
  Areas areas(
      coversOf(std::span(after).subspan(static_cast<size_t>(now.data() - after.data()) + now.size())));
  if (old.empty() || now.empty()) {
    for (const Quad& quad : old) areas.add(quad.clip);
    for (const Quad& quad : now) areas.add(quad.clip);
    return std::move(areas).take();
  }

  // Where the stretch between the first and the last difference holds as many quads in both frames and at
  // most one place in eight differs, as while a few things move among many that stand still, the quads that
  // differ place by place are the changes, found without hashing every quad: equal quads in the same places
  // paint the same pixels in both. A quad taken away and another added shift every quad between them by a
  // place; where that makes too many places differ, the quads are matched by their hashes instead.
  if (old.size() == now.size()) {
    thread_local std::vector<size_t> differing;
    differing.clear();
    const size_t most = old.size() / kPlacesPerDifference;
    for (size_t i = 0; i < old.size() && differing.size() <= most; ++i) {
      if (old[i] != now[i]) differing.push_back(i);
    }
    if (differing.size() <= most) {
      for (const size_t i : differing) {
        areas.add(old[i].clip);
        areas.add(now[i].clip);
      }
      return std::move(areas).take();
    }
  }

  // A quad found in both frames changes nothing by itself; the others show where the frames differ. Equal
  // quads of the last frame are matched first to first: each finds the earliest equal one not yet matched.
  // The lists are kept from frame to frame, so that comparing allocates nothing once they have grown.
  thread_local Matching matching;
  auto& [hashes, oldKept, nowKept, oldKeptInOrder] = matching;
  hashes.clear();
  for (size_t i = 0; i < old.size(); ++i) hashes.emplace_back(QuadHash()(&old[i]), i);
  std::sort(hashes.begin(), hashes.end());
  oldKept.assign(old.size(), false);
  nowKept.clear();
  for (const Quad& quad : now) {
    const size_t hash = QuadHash()(&quad);
    auto match = std::lower_bound(hashes.begin(), hashes.end(), std::pair<size_t, size_t>(hash, 0));
    while (match != hashes.end() && match->first == hash &&
           (oldKept[match->second] || old[match->second] != quad))
      ++match;
    if (match == hashes.end() || match->first != hash) {
      areas.add(quad.clip);
      continue;
    }
    oldKept[match->second] = true;
    nowKept.push_back(&quad);
  }
  oldKeptInOrder.clear();
  for (size_t i = 0; i < old.size(); ++i) {
    if (oldKept[i]) {
      oldKeptInOrder.push_back(&old[i]);
    } else {
      areas.add(old[i].clip);
    }
  }
  // Those found in both must also lie in the same order, or their overlaps differ.
  for (size_t i = 0; i < nowKept.size(); ++i) {
    if (*nowKept[i] == *oldKeptInOrder[i]) continue;
    areas.add(nowKept[i]->clip);
    areas.add(oldKeptInOrder[i]->clip);
  }
  return std::move(areas).take();
}

Rect changedArea(const DrawList& before, const DrawList& after) {
  Rect box;
  for (const Rect& area : changedAreas(before, after)) box = box.united(area);
  return box;
}

}  // namespace engine
