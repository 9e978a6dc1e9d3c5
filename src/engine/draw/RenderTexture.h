#pragma once

#include "engine/draw/Sprite.h"

namespace engine {

// A sprite whose picture is made by stamping nodes on it.
class RenderTexture : public Sprite {
public:
  explicit RenderTexture(Size size);

  // Draws the node as it looks now, as though it were a child. The node is not kept.
  void stamp(const Node& node);
  void clear();

private:
  void renewPicture();

  Size _area;
  float _density;
  std::shared_ptr<DrawList> _stamped;
};

}  // namespace engine
