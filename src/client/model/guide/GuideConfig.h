#pragma once

#include "client/common/EventType.h"

namespace client::GuideConfig {

// Notifications.
inline constexpr auto& GuideTrigger = kGuideTrigger;
inline constexpr char GuideLayerRemoved[] = "GUIDE_LAYER_REMOVED";
inline constexpr char SendGuideId2Server[] = "SEND_GUIDEID_2_SEVERE";

// When a guide's steps may show. EnterStage never holds.
enum class GuideType { Level, Mission, FinishedStage, EnterStage };

// The highlight that is drawn on the hole.
enum class GuideEffectType { None, Cyle, Rect };

enum class FrameType { Mask, Popup, Picture };

// What the hole covers.
enum class RangeType { Component, RectConfig, RectFullScreen, BattleCardMove, BattleFormationCardMove = 5 };

// Fixed rectangles are given for a screen 640 points wide, and move by this much on a wider one.
constexpr float GuidePosOffsetX(float screenWidth) { return (screenWidth - 640) / 2; }

}  // namespace client::GuideConfig
