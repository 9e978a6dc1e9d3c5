/*
 * Shows a list of gains as toasts that start half a second apart, with one sound for the whole
 * list, even an empty one.
 */
#include "client/view/liveness/LivenessGains.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/view/component/toast/Toast.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr float kToastHeight = 0.4f;
constexpr float kLiftPerGain = 50;
constexpr float kGainSpacing = 90;
constexpr double kGainInterval = 0.5;

}  // namespace

void floatLivenessGains(const GainedItems& gains) {
  // On a screen 1000 high, three gains give 400 + 100 = 500, so the toasts stand at 410, 320 and
  // 230.
  const float top = screenSize().height * kToastHeight + kLiftPerGain * (std::ssize(gains) - 1);
  for (int index = 0; index < std::ssize(gains); ++index) {
    const Vec2 position(screenCenter().x, top - kGainSpacing * (index + 1));
    Toast::showIconNumWithDelay(Toast::IconNum::of(gains[index], position), kGainInterval * index);
  }
  _playSnd(SFX_ITEM_ACQUIRED);
}

}  // namespace client
