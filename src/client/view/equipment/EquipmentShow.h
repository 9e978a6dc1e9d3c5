#pragma once

#include <array>
#include <string>

#include "client/model/item/Equipment.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// What the equipment popup, its panels and the change list draw alike.
namespace client::equipment_show {

inline constexpr int kMaxStars = 5;
// Touch priority of the buttons in the popup's panels, ahead of the popup itself.
inline constexpr int kButtonPriority = -200;
inline constexpr float kCostIconScale = 0.8f;

// Stars 1 to the grade.
void showStars(const std::array<engine::Sprite*, kMaxStars>& stars, int grade);
// A value text as a whole number, halves upward; 0 for a text that is not a plain number.
std::string wholeValue(const std::string& text);
// "Lv." and the level.
std::string levelText(int level);
// The base attribute among the display attributes; null for none.
const AttributeEntry* baseOf(const std::vector<AttributeEntry>& attributes);
// Empties the node and shows the piece's standard icon in it.
engine::Node& showIcon(engine::Node& place, int configId, float scale = 1);
// The base attribute's value at a level, by the piece's row.
int64_t baseValueAt(int configId, int level);

}  // namespace client::equipment_show
