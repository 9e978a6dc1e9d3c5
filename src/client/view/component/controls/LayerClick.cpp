/*
 * Sends all four touch phases through one handler, which tests the point against the area and then
 * answers with inside or outside.
 */
#include "client/view/component/controls/LayerClick.h"

#include "engine/scene/Node.h"

namespace client {
using namespace engine;

TouchListener& LayerClick(Node& layer, ClickOptions options) {
  if (!options.hitNode) options.hitNode = &layer;
  const auto handle = [options](TouchPhase phase, const Touch& touch) {
    // The node is held weakly: once it is gone every touch counts as outside, unless anywhere is
    // set.
    const Node* area = options.hitNode.get();
    const bool isInside =
        options.anywhere ||
        (area && Rect(Vec2(), area->boundingBox().size()).contains(area->toLocal(touch.location)));
    // The result matters as a touch begins: without an outside callback it is false, and the touch
    // is not claimed.
    if (!isInside) return options.outside && options.outside(phase, touch.location);
    // A touch that begins inside but is lifted outside goes to the outside callback with Ended,
    // and inside is not called.
    if (phase == TouchPhase::Ended && options.inside) options.inside(touch.location);
    return true;
  };
  return listenToTouches(layer, {.priority = options.priority,
                                 .swallows = options.swallows,
                                 .began = std::bind_front(handle, TouchPhase::Began),
                                 .moved = std::bind_front(handle, TouchPhase::Moved),
                                 .ended = std::bind_front(handle, TouchPhase::Ended),
                                 .cancelled = std::bind_front(handle, TouchPhase::Cancelled)});
}

}  // namespace client
