#pragma once

#include "engine/render/Quad.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// Shows its children through a round hole. Anchored at its centre.
class CircleMask : public Node {
public:
  // The picture, if given, is added at the centre.
  explicit CircleMask(float radius, const NodePtr& picture = nullptr);

protected:
  void drawBranch(Canvas& canvas) const override;
  // It paints what it holds through a canvas of its own.
  bool keepsDrawing() const override { return false; }

private:
  mutable DrawList _content;
  mutable SpriteFrame _masked;
};

}  // namespace engine
