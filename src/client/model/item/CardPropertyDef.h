#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace client {

// What equipment, talents and battle effects add to a general. The server and the tables share these numbers.
// Types 1 to 5 count in points; 6 to 18 and 24 in 1/10000.
enum PropertyType : int {
  k_property_str_fix = 1,
  k_property_int_fix = 2,
  k_property_dom_fix = 3,
  k_property_hp_fix = 4,
  k_property_atk_fix = 5,
  k_property_str_per = 6,
  k_property_int_per = 7,
  k_property_dom_per = 8,
  k_property_hp_per = 9,
  k_property_atk_per = 10,
  k_property_hit = 11,
  k_property_evade = 12,
  k_property_cri = 13,
  k_property_tough = 14,
  k_property_block = 15,
  k_property_precision = 16,
  k_property_damage_increase = 17,
  k_property_damage_reduce = 18,
  kReflectFixedAddPercent = 19,
  kReflectPercentAddPercent = 20,
  k_property_hp_steal_fix = 21,
  kBloodDamagePercentAddPercent = 22,
  kBloodHpPercentAddPercent = 23,
  kCriticalDamageIncAddPercent = 24,
  kCriticalDamageRdsAddPercent = 25,
  k_property_cure_fix = 26,
  k_property_cure_per = 27,
  k_property_chaos_per = 28,
  k_property_damage_append_fix = 29,
  k_property_final_damage_inc_per = 30,
  k_property_contry_wei_damage_inc_per = 31,
  k_property_contry_shu_damage_inc_per = 32,
  k_property_contry_wu_damage_inc_per = 33,
  k_property_contry_other_damage_inc_per = 34,
  k_property_becure_fix = 35,
  k_property_becure_per = 36,
  k_property_atk_inc_double_angry = 37,
  k_property_wet_extra_damage_increase_per = 38,
  k_property_terrain_effect_increase_per = 39,
  k_property_troop_effect_increase_per = 40,
  kSkillDamageRdsAddPercent = 41,
  k_property_stop_angry_down_per = 42,
  k_property_counter = 43,
};

inline constexpr int kMaxProperties = 43;
// A rate of 100%.
inline constexpr int kFullRate = 10000;

// Indexed by property type; element 0 is unused.
using Properties = std::array<int64_t, kMaxProperties + 1>;

// The order of the card property screen.
inline constexpr std::array kShownProperties{k_property_hp_fix,
                                             k_property_atk_fix,
                                             k_property_str_fix,
                                             k_property_int_fix,
                                             k_property_dom_fix,
                                             kCriticalDamageIncAddPercent,
                                             k_property_cri,
                                             k_property_tough,
                                             k_property_hit,
                                             k_property_evade,
                                             k_property_precision,
                                             k_property_block,
                                             k_property_damage_increase,
                                             k_property_damage_reduce};

// The name of one of the shown properties.
std::string propertyName(PropertyType type);
// A rate as the bonus that screens show, such as "+5%". A hit rate of 100% is neutral, and critical hits
// start at 50% more damage.
std::string rateText(PropertyType type, int64_t value);

}  // namespace client
