/*
 * Works out which pictures, frames and badges make up an icon, along with rarity colours and short
 * count texts. `iconPartsOf` picks a builder by reward type and config id; the builder reads one
 * table row and adds a grade, rarity or quality to the base of a run of resource ids. An id
 * without a row yields parts that carry just the config id.
 */
#include "client/model/item/ItemLook.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "client/common/Consts.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/item/Reward.h"
#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "config/item.pb.h"

namespace client {

namespace {

constexpr int kItemFrameBase = 3021040;
constexpr int kEquipmentFrameBase = 3021051;
constexpr int kEquipmentBackgroundBase = 3059008;
constexpr int kQualityBadgeBase = 3036000;
// Reward types whose config id, when they have one, is a row of the item table.
constexpr std::array kItemTypes{kRewardItem, 12, 20, 21};

// Here the reward type itself is the row id in the item table, and it is also returned as the
// config id.
IconParts resourceParts(int kind) {
  const auto* row = AllConfig::item().find(kind);
  if (!row) return {.configId = kind};
  return {.picture = row->item_resource(), .frame = itemFrameId(row->rare()), .configId = kind};
}

IconParts itemParts(int configId) {
  const auto* row = AllConfig::item().find(configId);
  if (!row) {
    base::log::error(" invalid item !!!!! configId={}", configId);
    return {.configId = configId};
  }
  const bool isEquipmentChip = row->item_type() == iType_EquipChip;
  // Both kinds of chip get the mark, but only equipment chips get a background. A quality of 0
  // leaves the badge at 0.
  return {.background = isEquipmentChip ? equipmentBackgroundId(row->rare()) : 0,
          .picture = row->item_resource(),
          .hasChipMark = isEquipmentChip || row->item_type() == iType_CardChip,
          .qualityBadge = row->quality() > 0 ? qualityBadgeId(row->quality()) : 0,
          .frame = itemFrameId(row->rare()),
          .configId = configId};
}

IconParts equipmentParts(int configId) {
  const auto* row = AllConfig::equipment().find(configId);
  if (!row) return {.configId = configId};
  const int grade = row->equip_rank() + 1;
  return {.background = equipmentBackgroundId(grade),
          .picture = row->equip_icon(),
          .frame = equipmentFrameId(grade, row->quality()),
          .configId = configId};
}

IconParts cardParts(int configId) {
  const auto* row = AllConfig::unit().find(configId);
  if (!row) return {.configId = configId};
  return {.picture = row->unit_head_pic(), .frame = cardFrameId(row->card_rank()), .configId = configId};
}

}  // namespace

int itemFrameId(int rare) { return kItemFrameBase + rare; }

// Cards share the item frames, one step up: rank 2 takes the frame of rarity 3, 3021043.
int cardFrameId(int cardRank) { return itemFrameId(cardRank + 1); }

// Grades 3 and 4 have a frame for each of their four qualities.
int equipmentFrameId(int grade, int quality) {
  // The extra 3 per grade makes a step of four from grade 3 on: at quality 1, grade 3 has offset 3
  // and grade 4 offset 7. The max keeps grades 1 and 2 from going negative.
  return kEquipmentFrameBase + std::max(0, (grade - 3) * 3) + (grade - 1) + quality;
}

int equipmentBackgroundId(int grade) { return kEquipmentBackgroundBase + grade; }

int qualityBadgeId(int quality) { return kQualityBadgeBase + quality; }

uint32_t rarityColour(int rare) {
  constexpr std::array<uint32_t, 5> kColours{0xc6c6c6, 0xa7e800, 0x00b0e4, 0xde01ff, 0xffdf0e};
  // Values out of range take the nearest end: 0 gets the first colour, 7 the last.
  return kColours[std::clamp<int>(rare, 1, kColours.size()) - 1];
}

std::string countText(int64_t count) {
  constexpr int kUnit = 10000;
  // Exactly 10000 is still written in full.
  if (count <= kUnit) return std::to_string(count);
  const double units = static_cast<double>(count) / kUnit;
  // A remainder of at least 1000 gets one rounded decimal: 25000 gives 2.5, and 19999 gives 2.0.
  if (count % kUnit >= kUnit / 10) return fmt::format("{:.1f}{}", units, _tr("wan"));
  return _tr("wan_%{count}", {{"count", units}});
}

IconParts iconPartsOf(int type, int configId) {
  // This must come first: a small id names no row, and an item type would otherwise go to
  // `itemParts` and could be logged as invalid.
  if (configId < kResourceIdLimit) return resourceParts(type);
  if (std::ranges::count(kItemTypes, type) > 0) return itemParts(configId);
  if (type == kRewardEquipment) return equipmentParts(configId);
  if (type == kRewardCard) return cardParts(configId);
  return {.configId = configId};
}

}  // namespace client
