#pragma once

#include "engine/scene/Geometry.h"

namespace engine {
class Node;
}

// Where a guide step points. Each throws for a step whose numbers are wrong.
namespace client {

class GuideStep;

struct GuideCardMove {
  int fromCell;
  int toCell;
};

// The hole over a node, on the screen. The node's own scale does not count.
engine::Rect guideRectOf(const engine::Node& node, const GuideStep& step);
// The hole over a button of the bottom menu: 1 home, 2 campaign, 3 expedition, 4 activities.
engine::Rect fixedGuideRect(int globalRangeId);
GuideCardMove guideCardMoveOf(const GuideStep& step);

}  // namespace client
