/*
 * Puts sprites and one-shot animations on a parent node, and scales times by the battle's
 * animation factor.
 */
#include "client/view/battle/effect/Pictures.h"

#include "client/config/GameInitConfig.h"
#include "client/manager/ResManager.h"
#include "engine/action/Actions.h"

namespace client {
using namespace engine;

Sprite* addPicture(Node& parent, int resourceId, Vec2 at, int z) {
  Sprite* sprite = parent.addChild(make<Sprite>(resourceId == 0 ? SpriteFrame() : _resFrame(resourceId)), z);
  sprite->setPosition(at);
  return sprite;
}

double playOnce(int resourceId, Node& parent, Vec2 at, int z) {
  const Res animation = _res(resourceId);
  // An animation that yields no node is skipped, yet its length is still returned, so callers wait
  // equally long either way.
  if (Node* node = animation.showIn(parent, at, z))
    node->run(sequence(delay(animation.duration), removeSelf()));
  return animation.duration;
}

double paced(double seconds) { return seconds * settings().CONFIG_DEFAULT_ANIM_DELAY_RATIO; }

}  // namespace client
