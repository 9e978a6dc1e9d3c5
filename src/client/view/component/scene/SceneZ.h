#pragma once

namespace client {

// The scene's layers, from the bottom up.
namespace scene_z {
inline constexpr int kBackground = -1;
inline constexpr int kScreen = 0;
inline constexpr int kLevelUp = 600;
inline constexpr int kBars = 1000;
inline constexpr int kPopupNode = 1999;
inline constexpr int kOverlays = 2000;
inline constexpr int kSpinner = 2001;
inline constexpr int kToast = 9000;
inline constexpr int kGuide = 99999;
inline constexpr int kSessionPopup = 100000;
inline constexpr int kQuitQuestion = 999999;
inline constexpr int kMask = 9999999;
}  // namespace scene_z

}  // namespace client
