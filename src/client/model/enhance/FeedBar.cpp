#include "client/model/enhance/FeedBar.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "config/card.pb.h"

namespace client {
namespace {

constexpr int kTopLevel = 100;
constexpr double kFull = 100;

const cfg::CardLevelupExpConfig* rowOf(int level) {
  return AllConfig::cardlevelupexp().findIf([level](const auto& row) { return row.level() == level; });
}

const cfg::CardLevelupExpConfig* nextRowOf(int level) { return rowOf(std::min(level + 1, kTopLevel)); }

// A step of no experience would be divided by; the bar stands at 0 there.
double share(int64_t experience, const cfg::CardLevelupExpConfig& reached,
             const cfg::CardLevelupExpConfig& next) {
  if (next.exp() == 0) return 0;
  return double(experience - reached.total_exp()) / double(next.exp()) * kFull;
}

}  // namespace

// A level whose own step is of no experience keeps the bar at 0 within it.
FeedBar FeedBar::between(int fromLevel, int64_t fromExperience, int toLevel, int64_t toExperience) {
  const auto* from = rowOf(fromLevel);
  const auto* next = nextRowOf(fromLevel);
  if (!from || !next) return {};
  FeedBar bar;
  if (from->exp() != 0) bar = {share(fromExperience, *from, *next), share(toExperience, *from, *next)};
  if (fromLevel < toLevel) {
    const auto* to = rowOf(toLevel);
    const auto* after = nextRowOf(toLevel);
    const double into = to && after ? share(toExperience, *to, *after) : 0;
    bar.end = into + (toLevel - fromLevel) * kFull;
  }
  return bar;
}

}  // namespace client
