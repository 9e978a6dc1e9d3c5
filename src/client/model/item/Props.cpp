/*
 * Fills a stack from its item row: the constructor copies the name, price, icon and grades into
 * the Item base, while the description, type and similar getters look the row up again at each
 * call. The item type decides the grade, the melt value, the skill experience and whether merging
 * is offered.
 */
#include "client/model/item/Props.h"

#include <stdexcept>

#include "client/config/AllConfig.h"
#include "config/item.pb.h"

namespace client {

Props::Props(int id, int configId, int count) : _count(count) {
  const auto* item = AllConfig::item().find(configId);
  if (!item) throw std::runtime_error("item not exist, pls check the configuration.");
  const bool isCardChip = item->item_type() == iType_CardChip;
  setId(id);
  Item::setConfigId(configId);
  setName(item->item_name());
  setSalePrice(item->sell_price());
  setIconId(item->item_resource());
  setMaxGrade(item->rare());
  // A card chip starts at grade 1 whatever its rarity: at rarity 4 it has grade 1 and maximum
  // grade 4.
  setGrade(isCardChip ? 1 : item->rare());
  if (isCardChip) _melt = MeltValue::of(configId);
}

const cfg::ItemConfig& Props::row() const { return AllConfig::item().at(getConfigId()); }

const std::string& Props::getDescStr() const { return row().item_desc(); }
int Props::getItemType() const { return row().item_type(); }
int Props::getItemSequence() const { return row().item_seqence(); }
int Props::getQuality() const { return row().quality(); }
int Props::getSaleFlag() const { return row().sell_state(); }
int Props::getRequireLevel() const { return row().required_level(); }

int Props::getSkillExp() const {
  constexpr int kAmount = 2;
  const auto& item = row();
  // The amount is the third number of the bonus; a book with fewer numbers gives 0.
  if (item.item_type() == iType_SkillBook && item.bonus_size() > kAmount) return item.bonus(kAmount);
  return item.item_type() == iType_XuanTie ? item.upgrade_exp() : 0;
}

bool Props::isChip() const {
  const int type = getItemType();
  return type == iType_CardChip || type == iType_EquipChip;
}

bool Props::getIsMergedProps() const {
  switch (getItemType()) {
    case iType_HunShi:
    case iType_JunLingZhuang:
    case iType_SkillBook:
    // These four kinds drop out at kTopGrade, whereas chips are listed at every grade.
    case iType_XuanTie: return getGrade() < kTopGrade;
    default: return isChip();
  }
}

}  // namespace client
