/*
 * Turns property types and rates stored in 1/10000 into the text that screens show.
 */
#include "client/model/item/CardPropertyDef.h"

#include <fmt/format.h>

#include <map>

#include "client/framework/Localization.h"

namespace client {

std::string propertyName(PropertyType type) {
  // Holds the same fourteen types as kShownProperties. A type without an entry makes `at` throw
  // std::out_of_range, so a property added to that list needs its key here too.
  static const std::map<PropertyType, const char*> kTextKeys{
      {k_property_str_fix, "k_property_str_fix"},
      {k_property_int_fix, "k_property_int_fix"},
      {k_property_dom_fix, "k_property_dom_fix"},
      {k_property_hp_fix, "k_property_hp_fix"},
      {k_property_atk_fix, "k_property_atk_fix"},
      {k_property_hit, "k_property_hit"},
      {k_property_evade, "k_property_evade"},
      {k_property_cri, "k_property_cri"},
      {k_property_tough, "k_property_tough"},
      {k_property_block, "k_property_block"},
      {k_property_precision, "k_property_precision"},
      {k_property_damage_increase, "k_property_damage_increase"},
      {k_property_damage_reduce, "k_property_damage_reduce"},
      {kCriticalDamageIncAddPercent, "kCriticalDamageIncAddPercent"},
  };
  return _tr(kTextKeys.at(type));
}

std::string rateText(PropertyType type, int64_t value) {
  constexpr int kBaseCriticalDamage = 5000;
  constexpr double kOnePercent = kFullRate / 100.0;
  // A hit rate of 10250 becomes 250 and reads "+2.5%"; a critical damage bonus of 0 becomes 5000
  // and reads "+50%".
  if (type == k_property_hit) value -= kFullRate;
  if (type == kCriticalDamageIncAddPercent) value += kBaseCriticalDamage;
  return fmt::format("+{}%", value / kOnePercent);
}

}  // namespace client
