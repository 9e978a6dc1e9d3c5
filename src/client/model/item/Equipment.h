#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/model/item/CardPropertyDef.h"
#include "client/model/item/Item.h"
#include "client/model/item/ItemLists.h"
#include "protocol/inventory.pb.h"
#include "schema/AllConfig.h"
#include "schema/Messages.h"

namespace client {

// The kinds of equipment, which are also a card's three slots.
enum EquipmentType : int { EquipmentTypeWeapon = 1, EquipmentTypeArmor = 2, EquipmentTypeAccessory = 3 };
inline constexpr std::array kEquipmentTypes{EquipmentTypeWeapon, EquipmentTypeArmor, EquipmentTypeAccessory};

// What equipment adds to one of the five stats: (stat + fixed) x (1 + percent).
struct StatBonus {
  double fixed = 0;
  double percent = 0;
};

// An attribute as the screens show it.
struct AttributeEntry {
  enum class Origin { Base = 1, Random = 2 };
  struct Range {
    std::string min;
    std::string max;
  };

  int id = 0;
  Origin genType = Origin::Random;
  std::string name;
  int attrIconId = 0;
  std::string data;
  int eType = 0;
  std::optional<Range> propItem;
  // A wash is pending, and has no candidate for this attribute.
  bool hasChoose = false;
};

// A weapon, a piece of armour or an accessory.
class Equipment : public Item {
public:
  using Attributes = std::vector<proto::EquipmentAttribute>;

  // Null for a record that `update` refuses.
  static EquipmentPtr create(const proto::Equipment& record);

  // Loads the row, which must exist.
  void setConfigId(int configId) override;
  // A faulty record is logged and changes nothing. The link to the wearer is the inventory's to set.
  bool update(const proto::Equipment& record);

  EquipmentType getEquipType() const;
  int getQuality() const;
  // Shared by all grades and qualities of one design.
  int getRootId() const;
  // The config id after a grade-up; 0 at the top grade.
  int getNextLevelID() const;
  int getBaseAttr() const;
  int getImproveAttr() const;
  int getMaxExperience() const;

  int getLevel() const { return _level; }
  void setLevel(int level) { _level = level; }
  int getExperience() const { return _experience; }

  CardPtr getCard() const { return _card.lock(); }
  void setCard(const CardPtr& card) { _card = card; }
  bool hasCard() const { return !_card.expired(); }

  // The attributes that count, and the wash candidates that do not yet.
  const Attributes& getSkillAttr() const { return _live; }
  const Attributes& getSkillReplaced() const { return _candidates; }
  std::vector<AttributeEntry> getSkillAttrExt(bool markUnwashed = false) const;
  // The candidates, by the id of the attribute that each would replace.
  std::map<int, AttributeEntry> buildNewAttributeMap() const;

  // Sums over the attributes that count.
  const Properties& getProperties() const { return _properties; }
  int64_t getPropertyByType(int type) const { return _properties.at(type); }
  // For one of the five fixed types, from k_property_str_fix to k_property_atk_fix.
  StatBonus getStatBonus(PropertyType stat) const;

private:
  const cfg::EquipmentConfig& row() const;
  AttributeEntry describe(const proto::EquipmentAttribute& attribute) const;

  int _level = 1;
  int _experience = 0;
  std::weak_ptr<Card> _card;
  Attributes _live;
  Attributes _candidates;
  Properties _properties{};
};

}  // namespace client
