#pragma once

#include "engine/layout/Timelines.h"

namespace engine {

class Properties;
class Sprite;

// Adds the tracks of one <animate> element, for that node, and makes the timeline last until their last key.
void addTracks(Timeline& timeline, Node& node, Properties& animate);
// The same for a <frames> element: the sprite shows numbered frames in turn, and is hidden before and after.
void addFrameTrack(Timeline& timeline, Sprite& sprite, Properties& frames);

}  // namespace engine
