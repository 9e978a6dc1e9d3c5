/*
 * Creates preview cards from the unit table and works out the hit points and attack they show.
 * Talents and wounds are both rates out of kWholeShare.
 */
#include "client/model/battle/PreviewCards.h"

#include <cmath>

#include "base/Log.h"
#include "client/config/AllConfig.h"

namespace client::preview {
namespace {

// Halves go up, also below zero: 2.5 gives 3, and -2.5 gives -2.
int64_t roundHalfUp(double value) { return static_cast<int64_t>(std::floor(value + 0.5)); }

int64_t withTalent(double stat, const TalentProperties& talents, PropertyType property) {
  const auto talent = talents.find(property);
  // A missing talent counts as a rate of 0. With a rate of 500, a stat of 250 becomes 262.5, shown
  // as 263.
  const int rate = talent == talents.end() ? 0 : talent->second.value;
  return roundHalfUp(stat + stat * rate / BattleCard::kWholeShare);
}

}  // namespace

BattleCardPtr makeCard(int unitId) {
  if (!AllConfig::unit().contains(unitId)) {
    base::log::warning("Left a card out of the preview: there is no unit {}", unitId);
    return nullptr;
  }
  auto card = std::make_shared<BattleCard>();
  card->initAttrById(unitId);
  card->setType(static_cast<PbTroopType>(card->getSpecies()));
  return card;
}

void showStats(BattleCard& card, const Card& source, const TalentProperties& talents) {
  card.setHpFix(withTalent(source.getHpByLevel(source.getLevel()), talents, k_property_hp_per));
  card.setAttackFix(withTalent(source.getAttack(), talents, k_property_atk_per));
}

void wound(BattleCard& card, int share) {
  // The maximum must be taken before the hit points shrink. With 200 hit points and a share of
  // 2500, the maximum is 200 and 50 are left. A second call would take those 50 as the maximum.
  card.setMaxHp(card.getHpFix());
  card.setHpFix(roundHalfUp(card.getMaxHp() * share / BattleCard::kWholeShare));
  card.setHp(card.getHpFix());
}

}  // namespace client::preview
