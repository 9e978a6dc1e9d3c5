#pragma once

#include "engine/scene/Node.h"

namespace client {

// What frame sequences, skeletons and animated layouts share, so that callers start them alike.
class Animation : public engine::Node {
public:
  virtual void play() = 0;
  // Before `play`: makes a frame sequence repeat. The other kinds loop as their files say.
  virtual void setIsLoop(bool /*isLoop*/) {}

  virtual void setAnimAnchorPoint(engine::Vec2 anchor) { setAnchor(anchor); }
  virtual void setFlipX(bool flip) { setScaleX(flip ? -1 : 1); }
  virtual void setFlipY(bool flip) { setScaleY(flip ? -1 : 1); }
};

}  // namespace client
