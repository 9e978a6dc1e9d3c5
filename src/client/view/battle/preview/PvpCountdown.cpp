/*
 * Shows the time left as a node of the running scene, and only displays the numbers it is given:
 * the counting is done by the caller.
 */
#include "client/view/battle/preview/PvpCountdown.h"

#include "client/framework/Localization.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr int kSceneZ = 3000;
constexpr float kHalfHeight = 45;
constexpr Vec2 kBelowPanel{0, -115};

}  // namespace

PvpCountdown* PvpCountdown::showWith(Node& host, int seconds, bool isMidScreen) {
  auto* countdown = runningScene().addChild(make<PvpCountdown>(seconds, isMidScreen), kSceneZ);
  // The scene owns the countdown, so it would outlast its host without this connection.
  host.cleanedUp.connect(countdown, [countdown] { countdown->removeFromParent(); });
  return countdown;
}

// The home position is kept because moveBack returns to it.
PvpCountdown::PvpCountdown(int seconds, bool isMidScreen)
    : _home(0, isMidScreen ? kHalfHeight - screenCenter().y : 0) {
  LayoutBinding binding(*this);
  binding.outlet("labelCountdownCaption", _caption).outlet("labelCountdown", _count);
  addChild(Layouts::Instance().load("PvpCountdown.ccbi", binding));
  setPosition(_home);
  setSeconds(seconds);
}

void PvpCountdown::setSeconds(int seconds) {
  _count->setText(_tr("%{second}sceondleft", {{"second", seconds}}));
}
void PvpCountdown::sayWaiting() { _caption->setText(_tr("waiting_for_start_fight")); }
// A relative move, so a second call would push it down another 115.
void PvpCountdown::makeRoom() { run(moveBy(0.3, kBelowPanel)); }

void PvpCountdown::moveBack() {
  // An unfinished makeRoom would otherwise go on pulling against the way back.
  stopAllActions();
  run(moveTo(0.25, _home));
}

}  // namespace client
