#pragma once

#include "engine/layout/Timelines.h"

namespace engine {

class Properties;

// Adds the tracks of one <animate> element, for that node, and makes the timeline last until their last key.
void addTracks(Timeline& timeline, Node& node, Properties& animate);

}  // namespace engine
