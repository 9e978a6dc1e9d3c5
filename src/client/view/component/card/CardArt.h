#pragma once

namespace engine {
class Sprite;
}

// The pictures that cards share. Adding a rank, from 1, to one of these gives its resource id.
namespace client::card_art {

inline constexpr int kFrame = 3021005;
inline constexpr int kBottomPlate = 3021015;
inline constexpr int kJobPlate = 3021030;
inline constexpr int kMiddleFrame = 3021035;
inline constexpr int kMiddleJobPlate = 3021045;
inline constexpr int kEmptyStar = 3022000;
inline constexpr int kTroopBackdrop = 3022010;
inline constexpr int kBackFrame = 3022015;

// An id without a picture leaves the sprite as it is.
void replace(engine::Sprite& sprite, int resourceId);

}  // namespace client::card_art
