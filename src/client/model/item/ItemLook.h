#pragma once

#include <cstdint>
#include <string>

// How the widgets frame, colour and count items, equipment and cards. Pictures are resource ids.
namespace client {

int itemFrameId(int rare);
int cardFrameId(int cardRank);
// Also the border of a card's head, whose quality is its improve grade.
int equipmentFrameId(int grade, int quality);
int equipmentBackgroundId(int grade);
int qualityBadgeId(int quality);

// The colour of a name, as 0xRRGGBB, for rarity 1 to 5.
uint32_t rarityColour(int rare);
// Counts above ten thousand are written in units of ten thousand.
std::string countText(int64_t count);

// The layers of a reward's icon; 0 for one that it lacks.
struct IconParts {
  int background = 0;
  int picture = 0;
  bool hasChipMark = false;
  int qualityBadge = 0;
  int frame = 0;
  // What the icon's tooltip describes: for a resource, its row of the item table.
  int configId = 0;
};
IconParts iconPartsOf(int type, int configId);

}  // namespace client
