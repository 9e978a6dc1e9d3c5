#pragma once

#include <algorithm>
#include <string>

#include "client/model/item/Item.h"
#include "client/model/item/ItemLists.h"
#include "client/model/item/MeltValue.h"
#include "schema/AllConfig.h"

namespace client {

// A stack of one kind of item.
class Props : public Item {
public:
  // Throws when the item has no row.
  Props(int id, int configId, int count);

  int getCount() const { return _count; }
  void setCount(int count) { _count = count; }

  const std::string& getDescStr() const;
  int getItemType() const;
  int getItemSequence() const;
  int getQuality() const;
  // Above 0: may be sold.
  int getSaleFlag() const;
  int getRequireLevel() const;
  // The experience in one skill book or one piece of black iron.
  int getSkillExp() const;

  bool isChip() const;
  // Whether the bag lists it among the things to combine.
  bool getIsMergedProps() const;
  bool getChipCanCombined() const { return _chipCanCombined; }
  void setChipCanCombined(bool canCombine) { _chipCanCombined = canCombine; }

  // Melting one card chip; 0 for every other item.
  int getRefinedPrice() const { return _melt.cost; }
  CurrencyType getRefinedGainType() const { return _melt.currencyType; }
  int getRefinedGain() const { return _melt.gain; }

  // How many the player has picked in a list.
  int getSelectedCount() const { return _selectedCount; }
  void setSelectedCount(int count) { _selectedCount = std::max(count, 0); }

private:
  const cfg::ItemConfig& row() const;

  int _count;
  MeltValue _melt;
  bool _chipCanCombined = false;
  int _selectedCount = 0;
};

}  // namespace client
