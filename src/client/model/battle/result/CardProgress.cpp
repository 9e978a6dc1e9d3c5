/*
 * Turns a card's level and experience before and after a fight into the run of its experience bar.
 */
#include "client/model/battle/result/CardProgress.h"

#include "base/Saturating.h"
#include "client/config/AllConfig.h"
#include "client/model/item/Card.h"
#include "client/model/item/LevelCurve.h"
#include "config/card.pb.h"

namespace client {
namespace {

using level_curve::kFullPercent;

const cfg::CardLevelupExpConfig* rowOf(int level) {
  return AllConfig::cardlevelupexp().findIf([level](const auto& row) { return row.level() == level; });
}

// With 500 as the row's total, 200 for the next level and 550 experience, the share is 25. At the
// last level it is 0.
double shareOf(const Card& card) {
  const auto* row = rowOf(card.getLevel());
  const auto* next = row ? rowOf(card.getLevel() + 1) : nullptr;
  if (!row || !next || row->exp() == 0 || next->exp() == 0) return 0;
  return kFullPercent *
         static_cast<double>(base::saturatedDifference(card.getExperience(), row->total_exp())) / next->exp();
}

}  // namespace

CardProgress CardProgress::between(const Card& before, const Card& after) {
  if (!rowOf(base::saturatedSum(before.getLevel(), 1))) return {};
  const double levels = static_cast<double>(after.getLevel()) - before.getLevel();
  // A card that goes from 40 percent to 25 percent two levels higher runs from 40 to 225.
  return {shareOf(before), shareOf(after) + levels * kFullPercent};
}

}  // namespace client
