/*
 * Holds the small stateless helpers for drawing and numbers that the equipment views share, from
 * star rows and level texts to a base value computed from the config row.
 */
#include "client/view/equipment/EquipmentShow.h"

#include <charconv>
#include <cmath>

#include "client/config/AllConfig.h"
#include "client/view/component/card/DropItemView.h"
#include "config/equipment.pb.h"
#include "engine/draw/Sprite.h"

namespace client::equipment_show {

void showStars(const std::array<engine::Sprite*, kMaxStars>& stars, int grade) {
  for (int star = 0; star < kMaxStars; ++star) stars[star]->setVisible(star < grade);
}

std::string wholeValue(const std::string& text) {
  double value = 0;
  // The whole text has to parse, so 12% gives 0, while 12.5 becomes 13 and -2.5 becomes -2.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return "0";
  return std::to_string(static_cast<int64_t>(std::floor(value + 0.5)));
}

std::string levelText(int level) { return "Lv." + std::to_string(level); }

// The result points into the caller's vector, so that vector must outlive it.
const AttributeEntry* baseOf(const std::vector<AttributeEntry>& attributes) {
  for (const auto& entry : attributes) {
    if (entry.genType == AttributeEntry::Origin::Base) return &entry;
  }
  return nullptr;
}

engine::Node& showIcon(engine::Node& place, int configId, float scale) {
  place.removeAllChildren();
  auto& icon = *place.add<DropItemView>(configId);
  icon.setScale(scale);
  return icon;
}

int64_t baseValueAt(int configId, int level) {
  const auto* row = AllConfig::equipment().find(configId);
  // Level 1 is the bare base: 100 with 10 a level gives 140 at level 5. A missing row gives 0.
  return row ? row->base_attr() + int64_t{row->improve_attr()} * (level - 1) : 0;
}

}  // namespace client::equipment_show
