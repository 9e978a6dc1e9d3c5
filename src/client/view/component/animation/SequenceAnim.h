#pragma once

#include "client/config/AllConfig.h"
#include "client/view/component/animation/Animation.h"
#include "engine/draw/Sprite.h"

namespace client {

// A row of frames, shown about the node's origin. One that does not loop ends hidden.
class SequenceAnim : public Animation {
public:
  explicit SequenceAnim(const cfg::SequenceAnimsConfig& row);

  void play() override;
  bool getIsLoop() const { return _isLoop; }
  void setIsLoop(bool isLoop) override { _isLoop = isLoop; }
  void setAnimAnchorPoint(engine::Vec2 anchor) override { _sprite->setAnchor(anchor); }
  void setFlipX(bool flip) override { _sprite->setFlipX(flip); }
  void setFlipY(bool flip) override { _sprite->setFlipY(flip); }
  void setBlend(engine::Blend blend) { _sprite->setBlend(blend); }

private:
  std::vector<engine::SpriteFrame> _frames;
  double _secondsPerFrame;
  bool _isLoop;
  engine::Sprite* _sprite = add<engine::Sprite>();
};

}  // namespace client
