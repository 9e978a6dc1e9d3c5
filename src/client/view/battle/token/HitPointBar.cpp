/*
 * Shows hit points as two strips over a track, both scaled from their left end: the front one
 * takes the new share at once, the trail follows after a pause.
 */
#include "client/view/battle/token/HitPointBar.h"

#include "client/manager/ResManager.h"
#include "client/view/battle/effect/Pictures.h"
#include "engine/action/Actions.h"

namespace client {
using namespace engine;
namespace {

constexpr double kTrailStep = 0.2;

}  // namespace

HitPointBar::HitPointBar(int track, int trail, int bar, float left) {
  setName("hp");
  addPicture(*this, track);
  _trail = addPicture(*this, trail, {left, 0});
  _bar = addPicture(*this, bar, {left, 0});
  for (Sprite* strip : {_trail, _bar}) strip->setAnchor({0, 0.5});
}

void HitPointBar::show(double hp, double maxHp) {
  _share = maxHp > 0 ? std::clamp(hp / maxHp, 0.0, 1.0) : 0;
  const auto width = static_cast<float>(_share);
  _bar->setScaleX(width);
  // A hit during the pause or the shrinking restarts the trail from its present width.
  _trail->stopAllActions();
  _trail->run(sequence(delay(kTrailStep), scaleTo(kTrailStep, width, 1)));
}

void HitPointBar::setBarPicture(int bar) { _bar->setFrame(_resFrame(bar)); }

}  // namespace client
