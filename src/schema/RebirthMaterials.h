#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// What a card gives back when it is reborn, as the client previews it and the stand-in pays it.
namespace schema {

struct RebirthMaterial {
  int kind = 0;
  int id = 0;
  int64_t count = 0;

  bool operator==(const RebirthMaterial&) const = default;
};

// In order: the unit's dismantle drops that fit the player's level, the unit's own chips, the drops of the
// card's level row and those of its skill's level row (both matched against the card's level). Equal
// entries stay apart. Throws when a row that the unit names is missing.
std::vector<RebirthMaterial> rebirthMaterials(int unitId, int cardLevel, std::optional<int> skillLevel,
                                              int playerLevel);

}  // namespace schema
