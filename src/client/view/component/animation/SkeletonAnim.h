#pragma once

#include "client/config/AllConfig.h"
#include "client/view/component/animation/Animation.h"

namespace engine {
class Armature;
}

namespace client {

// An armature that plays its movement "default" at half speed.
class SkeletonAnim : public Animation {
public:
  explicit SkeletonAnim(const cfg::SkeletonAnimsConfig& row);

  void play() override;

private:
  engine::Armature* _armature;
};

}  // namespace client
