/*
 * Holds two nodes weakly, since both can go away without it. The cloud joins the battle screen
 * unseen and appears only if the opponent takes too long; the overlay joins the running scene
 * instead, so it has to be removed separately.
 */
#include "client/view/battle/preview/ArenaWait.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/view/battle/BattleView.h"
#include "client/view/battle/preview/ArenaOverlay.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr float kCloudOffset = 210;
constexpr double kPatienceSeconds = 8;
constexpr int kOverlayZ = 2;

}  // namespace

void ArenaWait::showCloud(bool selfIsAttacker) {
  // A second call leaves the standing cloud and its wait as they are.
  if (_cloud) return;
  _cloud = _screen.addChild(Layouts::Instance().load("ArenaWait.ccbi"), battle_z::kCloud);
  // The attacker sees the cloud 210 above the centre, the defender 210 below it.
  _cloud->setPosition(screenCenter() + Vec2(0, selfIsAttacker ? kCloudOffset : -kCloudOffset));
  _cloud->setVisible(false);
  _cloud->scheduleOnce(kPatienceSeconds, [this] {
    _cloud->setVisible(true);
    _screen.hideArenaView();
  });
}

void ArenaWait::removeCloud() {
  if (_cloud) _cloud->removeFromParent();
  _cloud.reset();
}

void ArenaWait::showOpponent(const ArenaFightInfo& opponent, bool selfIsAttacker) {
  if (!overlay()) {
    ArenaOverlayMaker* maker = ArenaOverlayMaker::find();
    if (!maker) return prompts().toast(_tr("feature_not_open"));
    _overlay = runningScene().addChild(maker->make(_screen, selfIsAttacker), kOverlayZ);
  }
  _overlay->updateView(opponent);
}

// An overlay that has left its parent counts as gone even if it is still alive, so showOpponent
// makes a new one.
ArenaOverlay* ArenaWait::overlay() const { return _overlay && _overlay->parent() ? _overlay.get() : nullptr; }

void ArenaWait::removeOverlay() {
  if (_overlay) _overlay->removeFromParent();
}

}  // namespace client
