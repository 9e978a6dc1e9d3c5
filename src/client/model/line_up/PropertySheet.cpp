/*
 * Turns attribute values, talent bonuses and roles into the texts and text keys of the attribute
 * sheet. Rates are held in 1/10000.
 */
#include "client/model/line_up/PropertySheet.h"

#include <algorithm>

#include "client/common/NumberHelp.h"

namespace client::property_sheet {
namespace {

constexpr int kHit = 11;
constexpr int kCriticalDamage = 24;
constexpr int64_t kNeutralHit = 10000;
constexpr int64_t kBaseCriticalDamage = 5000;

// The value is a double, so the division does not cut 1500 / 10000 down to 0.
std::string percentOf(double value) { return "+" + NumberHelp::toString(value / 10000 * 100) + "%"; }

}  // namespace

std::string nameKeyOf(int type) {
  const auto found = std::ranges::find(kLines, type, &Line::type);
  return found == kLines.end() ? std::string() : found->name;
}

std::string valueText(int type, const Card::Property& property) {
  // Whole numbers leave here, so the two offsets below touch rates alone.
  if (!property.isRate) return std::to_string(property.value);
  int64_t value = property.value;
  // A hit of 11500 becomes 1500 and shows 15 percent; a critical damage of 1000 becomes 6000 and
  // shows 60.
  if (type == kHit) value -= kNeutralHit;
  if (type == kCriticalDamage) value += kBaseCriticalDamage;
  return percentOf(static_cast<double>(value));
}

std::string bonusText(const TalentProperty& bonus) {
  if (bonus.type == TalentProperty::kRate) return percentOf(bonus.value);
  if (bonus.type == TalentProperty::kFlat) return "+" + std::to_string(bonus.value);
  return {};
}

std::string locationKey(int location) {
  return location >= 1 && location <= 3 ? "location_type_" + std::to_string(location) : std::string();
}

}  // namespace client::property_sheet
