/*
 * Gathers a list of materials from the unit's dismantle drops, its puzzle drop, the row of the
 * card level and the row of the skill level. Equal materials from different sources stay separate
 * entries.
 */
#include "schema/RebirthMaterials.h"

#include "config/card.pb.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"
#include "schema/AllConfig.h"

namespace schema {
namespace {

constexpr int kTriple = 3;

// Both level bounds are inclusive, and a level outside them adds nothing.
void addDrop(int dropId, int level, std::vector<RebirthMaterial>& materials) {
  const auto& drop = AllConfig::drop().at(dropId);
  if (level < drop.min_level() || level > drop.max_level()) return;
  for (const auto& entry : drop.drop_data()) {
    if (entry.array_size() < kTriple) continue;
    // With a drop_count of 2, the array 4, 71, 5 adds 4, 71, 10. Widening to 64 bits before
    // multiplying keeps the product from overflowing.
    materials.push_back({entry.array(0), entry.array(1), int64_t{drop.drop_count()} * entry.array(2)});
  }
}

template <class Drops>
void addDrops(const Drops& drops, int level, std::vector<RebirthMaterial>& materials) {
  for (const int drop : drops) addDrop(drop, level, materials);
}

}  // namespace

std::vector<RebirthMaterial> rebirthMaterials(int unitId, int cardLevel, std::optional<int> skillLevel,
                                              int playerLevel) {
  std::vector<RebirthMaterial> materials;
  const auto& unit = AllConfig::unit().at(unitId);
  // These drops are gated by the player's level, the later ones by the card's.
  addDrops(unit.dismantle_data(), playerLevel, materials);
  if (unit.card_puzzle_drop_size() >= kTriple)
    materials.push_back({unit.card_puzzle_drop(0), unit.card_puzzle_drop(1), unit.card_puzzle_drop(2)});
  if (const auto* level = AllConfig::cardlevelupexp().find(cardLevel))
    addDrops(level->drop(), cardLevel, materials);
  if (skillLevel) {
    if (const auto* skill = AllConfig::skillexp().find(*skillLevel))
      addDrops(skill->drop(), cardLevel, materials);
  }
  return materials;
}

}  // namespace schema
