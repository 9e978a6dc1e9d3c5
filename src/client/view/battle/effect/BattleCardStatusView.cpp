/*
 * Shows and removes status animations, using the status id as the child's tag so that no separate
 * list is needed.
 */
#include "client/view/battle/effect/BattleCardStatusView.h"

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "config/skill.pb.h"

namespace client {
namespace {

// 0 for a status that has none.
int animationOf(int statusId) {
  const auto* status = AllConfig::statuseffect().find(statusId);
  if (status && status->effect() != 0) return status->effect();
  base::log::warning("Not yet impl this status anim,statusId:{}", statusId);
  return 0;
}

}  // namespace

void BattleCardStatusView::addStatus(int statusId) {
  const int animation = animationOf(statusId);
  // The tag is the status id, not the animation's, so two statuses that share an animation still
  // get one node each.
  if (animation == 0 || childByTag(statusId)) return;
  if (engine::Node* shown = _res(animation).showIn(*this)) shown->setTag(statusId);
}

void BattleCardStatusView::removeStatus(int statusId) {
  if (animationOf(statusId) != 0) removeChildByTag(statusId);
}

}  // namespace client
