#pragma once

namespace client {

// The tabs of the achievement screen. All but the first are a `sheet_type` of achievement rows.
enum class AchievementType { Official, Comprehensive, PVE, PVP, COLLECT, VIP, TypeMax };

}  // namespace client
