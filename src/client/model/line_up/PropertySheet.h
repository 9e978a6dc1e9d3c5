#pragma once

#include <array>
#include <optional>
#include <string>

#include "client/model/item/Card.h"
#include "client/model/player/PlayerTalents.h"

namespace client::property_sheet {

// One line of a card's attribute sheet: the attribute, and the talent bonus that adds to it.
struct Line {
  const char* name;  // Also the key of its shown name.
  int type;
  int talentType;
};

// In the order in which the sheet lists them: five whole numbers, then nine rates in 1/10000.
inline constexpr std::array<Line, 14> kLines{{
    {"k_property_hp_fix", 4, 9},
    {"k_property_atk_fix", 5, 10},
    {"k_property_str_fix", 1, 6},
    {"k_property_int_fix", 2, 7},
    {"k_property_dom_fix", 3, 8},
    {"kCriticalDamageIncAddPercent", 24, 24},
    {"k_property_cri", 13, 13},
    {"k_property_tough", 14, 14},
    {"k_property_hit", 11, 11},
    {"k_property_evade", 12, 12},
    {"k_property_precision", 16, 16},
    {"k_property_block", 15, 15},
    {"k_property_damage_increase", 17, 17},
    {"k_property_damage_reduce", 18, 18},
}};

// The key of a type's name; empty for a type the sheet does not list.
std::string nameKeyOf(int type);
// "1234" for a whole number; "+15%" for a rate, after hit loses its neutral 10000 and critical damage
// gains its base 5000.
std::string valueText(int type, const Card::Property& property);
// "+10%" for a rate, "+25" for a flat bonus, nothing for any other kind.
std::string bonusText(const TalentProperty& bonus);
// The role named in the position text, empty for a role outside 1 to 3.
std::string locationKey(int location);

}  // namespace client::property_sheet
