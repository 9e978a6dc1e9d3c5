#pragma once

#include "engine/action/Task.h"
#include "engine/scene/Geometry.h"

namespace client {

class BattleCardView;

// The gaits of the troops.
namespace BattleCardMoveEffect {

// Moves the token and its effect layer, and gives the time that it has waited for them.
engine::Task<double> play(BattleCardView& token, engine::Vec2 from, engine::Vec2 to);

}  // namespace BattleCardMoveEffect
}  // namespace client
