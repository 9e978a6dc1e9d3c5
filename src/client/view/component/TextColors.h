/*
 * Text colours as red, green and blue parts; being inline constants, they can be included by many
 * source files without clashing.
 */
#pragma once

#include "engine/scene/Color.h"

namespace client {

inline constexpr engine::Color pnYELLOW{255, 245, 165};
inline constexpr engine::Color pnVIOLET{69, 20, 1};  // A dark brown.
inline constexpr engine::Color pnGREEN{0, 214, 40};
inline constexpr engine::Color pnBROWN{64, 27, 0};
inline constexpr engine::Color pnORANGE{184, 63, 3};
inline constexpr engine::Color pnRED{183, 0, 7};
inline constexpr engine::Color pnBLUE{19, 45, 176};

}  // namespace client
