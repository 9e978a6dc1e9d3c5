#include "client/view/component/scene/LevelUpAnimation.h"

#include "client/helper/ccbHelper.h"
#include "client/manager/ResManager.h"

namespace client {
using namespace engine;
namespace {

constexpr int kParticlesRes = 6010003;
constexpr Vec2 kParticlesPosition{0, 150};

}  // namespace

LevelUpAnimation::LevelUpAnimation(Node& scene) : _particles(scene.add()) {
  setName("LevelUpAnimation");
  Node* effectNode = nullptr;
  ccbRegisterPkg pkg(*this, "LevelUpAnimationCCB");
  pkg.addProperty("effectNode", effectNode)
      .addFunc("playCompleteHandler", this, &LevelUpAnimation::removeLevelAnimation);
  addChild(ccbHelper::load("LevelUp.ccbi", pkg));

  _particles->setName("levelUpParticles");
  _particles->setPosition(effectNode->position());
  _res(kParticlesRes).showIn(*_particles, kParticlesPosition, -1);
}

void LevelUpAnimation::removeLevelAnimation() {
  _particles->removeFromParent();
  removeFromParent();
}

}  // namespace client
