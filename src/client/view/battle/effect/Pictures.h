#pragma once

#include "engine/draw/Sprite.h"

// Small things that the battle's views do with resources and with time.
namespace client {

// A sprite of that resource; an empty one for the id 0.
engine::Sprite* addPicture(engine::Node& parent, int resourceId, engine::Vec2 at = {}, int z = 0);
// Plays an animation, removes it at its end, and gives its length.
double playOnce(int resourceId, engine::Node& parent, engine::Vec2 at = {}, int z = 0);
// The time under the animation factor of the battle.
double paced(double seconds);

}  // namespace client
