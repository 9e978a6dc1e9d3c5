#pragma once

#include "engine/scene/Geometry.h"

namespace client {

// The centre of a playing cell on the screen; (0, 0) for any other cell.
engine::Vec2 cellPoint(int cell);

// What the battle screen's children are drawn by, from the back.
namespace battle_z {
inline constexpr int kCells = 5;
inline constexpr int kReach = 7;
inline constexpr int kTrails = 8;
inline constexpr int kPieces = 99;
inline constexpr int kCloud = 100;
inline constexpr int kEffects = 999;
inline constexpr int kPanel = 1000;
inline constexpr int kBackButton = 1998;
inline constexpr int kButtons = 1999;
inline constexpr int kArtOfWar = 2000;
inline constexpr int kDialogue = 3000;
inline constexpr int kFormationPopup = 5000;
inline constexpr int kDragHint = 9999;
}  // namespace battle_z

}  // namespace client
