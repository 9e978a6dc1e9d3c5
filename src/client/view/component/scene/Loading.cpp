/*
 * Shows a plate and a rider as the item of a mask, so the spinner's parent is that mask, and
 * hiding or removing the spinner acts on both.
 */
#include "client/view/component/scene/Loading.h"

#include "client/common/EventType.h"
#include "client/manager/ResManager.h"
#include "client/view/component/scene/Mask.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPlateRes = 3022026;
constexpr int kRiderRes = 5020139;
constexpr Vec2 kRiderOffset{15, 20};
constexpr float kRiderScale = 0.8f;
constexpr int kMaskOpacity = 80;
constexpr int kMaskPriority = -140;
constexpr double kTimeOutSeconds = 10;

}  // namespace

Loading::Loading(bool timeOutRemove) {
  setName("Loading");
  _res(kPlateRes).showIn(*this, screenCenter());
  if (Node* rider = _res(kRiderRes).showIn(*this, screenCenter() + kRiderOffset)) {
    // The negative x scale mirrors the picture.
    rider->setScale(-kRiderScale, kRiderScale);
  }
  if (!timeOutRemove) return;
  scheduleOnce(kTimeOutSeconds, [this] {
    // The mask leaves the scene before the event goes out, so its observers find the spinner
    // already gone.
    remove();
    notifications().post(EventType::LOADING_TIMEOUT);
  });
}

Loading* Loading::show(bool timeOutRemove) {
  const auto spinner = make<Loading>(timeOutRemove);
  Mask::show({.opacity = kMaskOpacity, .priority = kMaskPriority, .item = spinner});
  // The mask holds the spinner from here on, so the plain pointer is good only while the mask
  // keeps it.
  return spinner.get();
}

void Loading::hide() {
  if (Node* mask = parent()) mask->setVisible(false);
}

void Loading::remove() {
  if (Node* mask = parent()) mask->removeFromParent();
}

}  // namespace client
