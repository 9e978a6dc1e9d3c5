#pragma once

#include "client/model/enhance/Enhance.h"
#include "engine/scene/Node.h"

// The places where something is to be had: how each looks in a list, and the way there.
namespace client {

// Anchored at its centre. Null for a stage that the campaign does not know.
engine::NodePtr makeSourceRow(const Enhance::Source& source);

// Does nothing, or says why, while the place is closed. A place that opens as a popup removes `list` first.
void goToSource(const Enhance::Source& source, engine::Node& list);

}  // namespace client
