#include "engine/render/Quad.h"

#include <algorithm>
#include <array>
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
// Opaque quads above a change that hide less than this are not worth cutting around, nor more than that many.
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

// An opaque part of a quad that is the same in both frames, and where that quad lies in each list: it hides
// the changes that lie beneath it in their own frame, though others may change above it.
struct Cover {
  Rect rect;
  size_t before, after;
};

// Where a changed quad lies: in the last frame, or in this one, and at which place of that list.
struct Place {
  bool isNew;
  size_t at;
};

class Areas {
public:
  // Takes the quads found in both frames that may hide changes, and orders them from the largest.
  void setCovers(std::vector<Cover>& covers) {
    std::sort(covers.begin(), covers.end(),
              [](const Cover& a, const Cover& b) { return areaOf(a.rect) > areaOf(b.rect); });
    _covers = &covers;
  }

  // The pixels of a quad at that place that may differ, less what the largest of those above it hide.
  void add(const Rect& area, Place place) {
    if (area.isEmpty()) return;
    std::array<Rect, kMostCovers> above;
    size_t count = 0;
    for (const Cover& cover : *_covers) {
      if ((place.isNew ? cover.after : cover.before) <= place.at || !cover.rect.intersects(area)) continue;
      above[count++] = cover.rect;
      if (count == above.size()) break;
    }
    addOutside(area, std::span<const Rect>(above).first(count));
  }

  std::vector<Rect> take() && { return std::move(_rects); }

private:
  void addOutside(const Rect& area, std::span<const Rect> covers) {
    if (area.isEmpty()) return;
    if (covers.empty()) return join(area);
    subtract(area, covers.front(), [&](const Rect& piece) { addOutside(piece, covers.subspan(1)); });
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

  const std::vector<Cover>* _covers = nullptr;
  std::vector<Rect> _rects;
};

// A quad found in both frames, at those places, that hides enough to be worth cutting around.
void addCover(std::vector<Cover>& covers, const Quad& quad, size_t before, size_t after) {
  if (areaOf(quad.cover) >= kWorthyCover) covers.push_back({quad.cover, before, after});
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
  const size_t oldStart = static_cast<size_t>(old.data() - before.data());
  const size_t nowStart = static_cast<size_t>(now.data() - after.data());
  // An opaque quad hides the changes beneath it, whatever changes above it, as a popup's panel hides the
  // turning halo behind it while sparkles play over it. Those above the last difference lie above every
  // change; those found in both frames between the changes are gathered on the way. The lists are kept from
  // frame to frame, so that comparing allocates nothing once they have grown.
  thread_local std::vector<Cover> covers;
  covers.clear();
  for (size_t i = nowStart + now.size(); i < after.size(); ++i)
    addCover(covers, after[i], i - after.size() + before.size(), i);
  Areas areas;
  const auto addOld = [&](size_t i) { areas.add(old[i].clip, {false, oldStart + i}); };
  const auto addNew = [&](size_t i) { areas.add(now[i].clip, {true, nowStart + i}); };
  if (old.empty() || now.empty()) {
    areas.setCovers(covers);
    for (size_t i = 0; i < old.size(); ++i) addOld(i);
    for (size_t i = 0; i < now.size(); ++i) addNew(i);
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
      // The stretch begins and ends with a difference, so whatever lies between them is above the first.
      for (size_t i = 0, next = 0; i < now.size(); ++i) {
        if (next < differing.size() && differing[next] == i) {
          ++next;
        } else {
          addCover(covers, now[i], oldStart + i, nowStart + i);
        }
      }
      areas.setCovers(covers);
      for (const size_t i : differing) {
        addOld(i);
        addNew(i);
      }
      return std::move(areas).take();
    }
  }

  // A quad found in both frames changes nothing by itself; the others show where the frames differ. Equal
  // quads of the last frame are matched first to first: each finds the earliest equal one not yet matched.
  thread_local Matching matching;
  auto& [hashes, oldKept, nowKept, oldKeptInOrder] = matching;
  thread_local std::vector<Place> changes;
  changes.clear();
  hashes.clear();
  for (size_t i = 0; i < old.size(); ++i) hashes.emplace_back(QuadHash()(&old[i]), i);
  std::sort(hashes.begin(), hashes.end());
  oldKept.assign(old.size(), false);
  nowKept.clear();
  for (size_t i = 0; i < now.size(); ++i) {
    const size_t hash = QuadHash()(&now[i]);
    auto match = std::lower_bound(hashes.begin(), hashes.end(), std::pair<size_t, size_t>(hash, 0));
    while (match != hashes.end() && match->first == hash &&
           (oldKept[match->second] || old[match->second] != now[i]))
      ++match;
    if (match == hashes.end() || match->first != hash) {
      changes.push_back({true, i});
      continue;
    }
    oldKept[match->second] = true;
    nowKept.push_back(&now[i]);
  }
  oldKeptInOrder.clear();
  for (size_t i = 0; i < old.size(); ++i) {
    if (oldKept[i]) {
      oldKeptInOrder.push_back(&old[i]);
    } else {
      changes.push_back({false, i});
    }
  }
  // Those found in both must also lie in the same order, or their overlaps differ.
  for (size_t i = 0; i < nowKept.size(); ++i) {
    const auto nowAt = static_cast<size_t>(nowKept[i] - now.data());
    const auto oldAt = static_cast<size_t>(oldKeptInOrder[i] - old.data());
    if (*nowKept[i] == *oldKeptInOrder[i]) {
      addCover(covers, *nowKept[i], oldStart + oldAt, nowStart + nowAt);
      continue;
    }
    changes.push_back({true, nowAt});
    changes.push_back({false, oldAt});
  }
  areas.setCovers(covers);
  for (const Place& change : changes) change.isNew ? addNew(change.at) : addOld(change.at);
  return std::move(areas).take();
}

Rect changedArea(const DrawList& before, const DrawList& after) {
  Rect box;
  for (const Rect& area : changedAreas(before, after)) box = box.united(area);
  return box;
}

}  // namespace engine
