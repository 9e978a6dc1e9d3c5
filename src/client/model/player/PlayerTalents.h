#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class Talent;
}

namespace client {

struct TalentItem;

// What the learned talents add to one card property.
struct TalentProperty {
  static constexpr int kRate = 0;  // In 1/10000.
  static constexpr int kFlat = 1;

  int type = kRate;
  int value = 0;

  bool operator==(const TalentProperty&) const = default;
};
using TalentProperties = std::map<int, TalentProperty>;  // By card property type.

// Items are shared with the screens, which see each other's changes of a timer.
using TalentItems = std::map<int, std::shared_ptr<TalentItem>>;

struct TalentBank {
  int talent_bank = 0;  // Its level.
  int64_t talent_point = 0;
  int64_t talent_product = 0;
  int64_t talent_product_time = 0;
  int64_t bank_level_up_time = 0;  // 0 while no level-up runs.
  TalentItems root_items;          // The highest level of each root.
  TalentItems id_items;
};

// The player's learned talents, their running level-ups and the talent bank.
class PlayerTalents {
public:
  void updateTalentBank(const proto::Talent& record);
  bool isTalentInited() const { return _isInited; }

  void setTalentList(std::vector<int> talentIds);
  const std::vector<int>& getTalentList() const { return _learned; }
  const TalentProperties& getTalentProperties() const { return _properties; }
  static TalentProperties getTalentPropertiesByTalentIdsList(std::span<const int> talentIds);

  const TalentBank& getTalentBankInfo() const { return _bank; }
  TalentBank& getTalentBankInfo() { return _bank; }
  int getTalentBankLevel() const { return _bank.talent_bank; }
  int64_t getTalentBankPoints() const { return _bank.talent_point; }
  int64_t getTalentBankMaxPoint() const;

  const TalentItems& getTalentRootItems() const { return _bank.root_items; }
  std::shared_ptr<TalentItem> getTalentItemsByRoot(int root) const;
  // Makes the item when the player has none. Throws for an id that is no talent.
  std::shared_ptr<TalentItem> getTalentItemsByIDAlways(int talentId);

protected:
  int getTalentBonus(int root) const;

private:
  void rebuildItems(const std::map<int, int64_t>& levelUps);
  void placeItem(int talentId, const std::shared_ptr<TalentItem>& item);

  bool _isInited = false;
  std::vector<int> _learned;
  TalentProperties _properties;
  TalentBank _bank;
};

}  // namespace client
