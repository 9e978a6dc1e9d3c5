/*
 * Shows a chapter's earned and total stars beside a chest, which shakes and glows while an award
 * waits and passes taps to the callback.
 */
#include "client/view/scenario/award/StarBox.h"

#include <fmt/format.h>

#include "client/manager/ResManager.h"
#include "engine/action/Actions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr int kGlow = 6010003;
constexpr float kGlowScale = 0.5f;

Action shake() { return repeatForever(sequence(rotateBy(0.1, -10), rotateBy(0.2, 20), rotateBy(0.1, -10))); }

}  // namespace

StarBox::StarBox(base::Callback<void()> onTap) {
  setName("StarBox");
  LayoutBinding binding(*this);
  binding.outlet("labelStars", _label)
      .outlet("btnStarBox", _chest)
      .outlet("glowPlace", _glowPlace)
      .on("starBoxHandler", [onTap = std::move(onTap)] { onTap(); });
  addChild(Layouts::Instance().load("StarBox.ccbi", binding));
}

void StarBox::setStars(ScenarioChapter::Stars stars) {
  _stars = stars;
  _label->setText(fmt::format("{}/{}", stars.earned, stars.total));
}

void StarBox::setAwardWaiting(bool isWaiting) {
  // Each call starts from a still, bare chest: repeated calls do not stack glows, and a shake
  // stopped halfway leaves no tilt.
  _glowPlace->removeAllChildren();
  _chest->stopAllActions();
  _chest->setRotation(0);
  if (!isWaiting) return;
  _chest->run(shake());
  if (auto* glow = dynamic_cast<ParticleSystem*>(_res(kGlow).showIn(*_glowPlace))) {
    glow->setScale(kGlowScale);
    glow->makeEndless();
  }
}

}  // namespace client
