/*
 * Plays a layout in this layer and particles in a separate node of the scene, both placed from the
 * layout's "effectNode", until the layout's end callback removes the two together.
 */
#include "client/view/component/scene/LevelUpAnimation.h"

#include "client/manager/ResManager.h"
#include "engine/layout/Layouts.h"

namespace client {
using namespace engine;
namespace {

constexpr int kParticlesRes = 6010003;
constexpr Vec2 kParticlesPosition{0, 150};

}  // namespace

LevelUpAnimation::LevelUpAnimation(Node& scene) : _particles(scene.add()) {
  setName("LevelUpAnimation");
  Node* effectNode = nullptr;
  engine::LayoutBinding binding(*this);
  binding.outlet("effectNode", effectNode)
      .on("playCompleteHandler", this, &LevelUpAnimation::removeLevelAnimation);
  addChild(engine::Layouts::Instance().load("LevelUpAnimation.ccbi", binding.requireEveryOutlet()));

  _particles->setName("levelUpParticles");
  _particles->setPosition(effectNode->position());
  _res(kParticlesRes).showIn(*_particles, kParticlesPosition, -1);
}

void LevelUpAnimation::removeLevelAnimation() {
  // The particles hang from the scene, so removing this layer alone would leave them there. The
  // layer goes last, as that may destroy it.
  _particles->removeFromParent();
  removeFromParent();
}

}  // namespace client
