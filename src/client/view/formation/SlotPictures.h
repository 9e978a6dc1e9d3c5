#pragma once

#include <string>

#include "client/model/formation/BattleFormation.h"

namespace client {

// The frame with a slot's name. `kind` is "name" for the editor's heading and "listname" for a list's row.
// The tower's slot has none.
inline std::string slotPicture(BattleIndex slot, const std::string& kind) {
  const std::string prefix = "#battle_formation_";
  switch (slot) {
    case proto::BATTLE_INDEX_NORMAL_1: return prefix + "attack_" + kind + "1.png";
    case proto::BATTLE_INDEX_NORMAL_2: return prefix + "attack_" + kind + "2.png";
    case proto::BATTLE_INDEX_NORMAL_3: return prefix + "attack_" + kind + "3.png";
    case proto::BATTLE_INDEX_PVP: return prefix + "pvp_" + kind + ".png";
    case proto::BATTLE_INDEX_RANK_MATCH: return prefix + "rank_match_" + kind + ".png";
    default: return {};
  }
}

}  // namespace client
