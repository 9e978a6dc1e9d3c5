/*
 * Builds a piece of equipment from a server record and answers from two sources: the record's
 * attributes, kept in the object, and the config row, looked up by config id at each call. A
 * record is checked before anything is written. Then `update` splits the attributes into live ones
 * and wash candidates and sums the live ones by type; stat bonuses read those sums. Screen entries
 * are built on demand, with a value range where the prop tables hold one.
 */
#include "client/model/item/Equipment.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "config/equipment.pb.h"

namespace client {

namespace {

using Attribute = proto::EquipmentAttribute;

// Null for a sound record.
const char* faultOf(const proto::Equipment& record) {
  const auto* row = AllConfig::equipment().find(record.config_id());
  if (!row) return "no such equipment";
  // A card's slot index is this type minus 1, so a value outside the three kinds would have no
  // slot.
  if (std::ranges::count(kEquipmentTypes, row->equip_type()) == 0) return "unknown equipment type";
  if (record.level() < 1) return "Equipment level must > 1";
  for (const auto& attribute : record.skill()) {
    if (attribute.state() == Attribute::UNKNOWN) return "unknown attribute state";
    // `update` indexes its sums by this type without a bounds check, so the range 1 to
    // kMaxProperties must be enforced here.
    if (attribute.type() < 1 || attribute.type() > kMaxProperties) return "unknown attribute type";
  }
  return nullptr;
}

// Base attributes are drawn from base_prop; the others from xilian_prop when it is set, or else
// from random_prop.
int groupOf(const Attribute& attribute, const cfg::EquipmentConfig& row) {
  if (attribute.generate_type() == Attribute::Base) return row.base_prop();
  return row.xilian_prop() > 0 ? row.xilian_prop() : row.random_prop();
}

// Null when the group id is not positive or no entry matches the type; a positive id without a
// group is a config error and throws. Only the first prop id of each entry is looked at.
const cfg::PropConfig* findRange(int groupId, int propertyType) {
  if (groupId <= 0) return nullptr;
  const auto* group = AllConfig::propgroup().find(groupId);
  if (!group) throw std::runtime_error(fmt::format("config error: AllConfig.propgroup[{}]", groupId));
  for (const auto& entry : group->prop_id()) {
    if (entry.array().empty()) continue;
    const auto& range = AllConfig::prop().at(entry.array(0));
    if (range.type() == propertyType) return &range;
  }
  return nullptr;
}

}  // namespace

EquipmentPtr Equipment::create(const proto::Equipment& record) {
  auto piece = std::make_shared<Equipment>();
  return piece->update(record) ? piece : nullptr;
}

void Equipment::setConfigId(int configId) {
  const auto& design = AllConfig::equipment().at(configId);
  Item::setConfigId(configId);
  setName(design.name());
  // equip_rank counts from 0 and grades from 1, so rank 2 is grade 3.
  setGrade(design.equip_rank() + 1);
  setMaxGrade(design.equip_rank() + 1);
  setSalePrice(design.sell_price());
  setIconId(design.equip_icon());
}

bool Equipment::update(const proto::Equipment& record) {
  if (const char* fault = faultOf(record)) {
    base::log::warning("Skipped equipment {} ({}): {}", record.id(), record.config_id(), fault);
    return false;
  }
  setConfigId(record.config_id());
  setId(record.id());
  _experience = record.exp();
  _level = record.level();
  // An update can reach a piece that already holds attributes; without clearing, the old ones
  // would be counted again.
  _live.clear();
  _candidates.clear();
  _live.reserve(record.skill_size());
  for (const auto& attribute : record.skill()) {
    (attribute.state() == Attribute::Replaced ? _candidates : _live).push_back(attribute);
  }
  _properties = {};
  // Candidates stay out of the sums. Live attributes of one type add up: 30 and 20 of type 1 give
  // 50.
  for (const auto& attribute : _live) _properties[attribute.type()] += attribute.data();
  return true;
}

const cfg::EquipmentConfig& Equipment::row() const { return AllConfig::equipment().at(getConfigId()); }

EquipmentType Equipment::getEquipType() const { return EquipmentType{row().equip_type()}; }
int Equipment::getQuality() const { return row().quality(); }
int Equipment::getRootId() const { return row().equip_root(); }
int Equipment::getNextLevelID() const { return row().upgrade_equip_id(); }
int Equipment::getBaseAttr() const { return row().base_attr(); }
int Equipment::getImproveAttr() const { return row().improve_attr(); }
int Equipment::getMaxExperience() const { return row().total_need_exp(); }

// Each percent type lies five above its fixed type, so hit points pair 4 with 9, and a sum of 500
// in type 9 becomes 0.05. Beyond the five fixed types the offset would pair unrelated properties,
// such as 6 with 11.
StatBonus Equipment::getStatBonus(PropertyType stat) const {
  constexpr int kFixedToPercent = k_property_str_per - k_property_str_fix;
  return {static_cast<double>(getPropertyByType(stat)),
          static_cast<double>(getPropertyByType(stat + kFixedToPercent)) / kFullRate};
}

std::vector<AttributeEntry> Equipment::getSkillAttrExt(bool markUnwashed) const {
  std::vector<AttributeEntry> entries;
  for (const auto& attribute : _live) {
    entries.push_back(describe(attribute));
    // Without any candidates no wash is pending, and nothing is marked.
    entries.back().hasChoose =
        markUnwashed && !_candidates.empty() &&
        std::ranges::count(_candidates, attribute.skill_id(), &Attribute::skill_id) == 0;
  }
  return entries;
}

std::map<int, AttributeEntry> Equipment::buildNewAttributeMap() const {
  std::map<int, AttributeEntry> entries;
  // If two candidates share an id, the later one wins.
  for (const auto& candidate : _candidates) entries[candidate.skill_id()] = describe(candidate);
  return entries;
}

AttributeEntry Equipment::describe(const Attribute& attribute) const {
  const auto* type = AllConfig::proptype().find(attribute.type());
  if (!type) throw std::runtime_error("config error");
  // Dividing by the type's rate turns a stored number into the shown unit: with a rate of 100, 250
  // is formatted as 2.5.
  const auto show = [type](const std::string& format, double value) {
    return formatText(format, value / type->rate());
  };

  AttributeEntry entry;
  entry.id = attribute.skill_id();
  if (attribute.generate_type() == Attribute::Base) entry.genType = AttributeEntry::Origin::Base;
  entry.name = type->name();
  entry.attrIconId = type->imageid();
  entry.data = show(type->showformat(), attribute.data());
  entry.eType = attribute.type();
  // Without a matching range, propItem stays empty.
  if (const auto* range = findRange(groupOf(attribute, row()), attribute.type())) {
    entry.propItem = {show(type->showformat1(), range->min()), show(type->showformat1(), range->max())};
  }
  return entry;
}

}  // namespace client
