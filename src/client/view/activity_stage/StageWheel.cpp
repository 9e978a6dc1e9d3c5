/*
 * Draws twelve icons round a hub, turns them with a sideways drag and reports which check point
 * ends at the top. The angle is the state that counts: touches change it, and the `wheel`
 * functions turn it into slot positions, a snap and the slot at the top. On release the angle is
 * snapped, `chosen` is emitted, and the icons then move to their places for 0.1 s, during which
 * new touches are refused.
 */
#include "client/view/activity_stage/StageWheel.h"

#include <cmath>

#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/view/activity_stage/WheelAngle.h"
#include "config/resource.pb.h"
#include "engine/action/Actions.h"
#include "engine/draw/ClipMask.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"

namespace client {
using namespace engine;
namespace {

constexpr int kGlowAnimation = 5020167;
constexpr Size kWindow{640, 500};
constexpr Vec2 kWindowCorner{-320, 130};
constexpr float kBandBottom = 130;
constexpr float kBandTop = 345;
constexpr double kDegreesPerPoint = 0.5;
constexpr float kTapSlack = 10;
constexpr double kSnapSeconds = 0.1;

bool isInBand(const Touch& touch) { return touch.location.y >= kBandBottom && touch.location.y <= kBandTop; }

}  // namespace

StageWheel::StageWheel(std::vector<ActivityCheckPointPtr> checkPoints, double angle)
    : _checkPoints(std::move(checkPoints)), _angle(angle) {
  Node* window = add<ClipMask>(kWindow);
  window->setPosition(kWindowCorner);
  Node* hub = window->add();
  // Cancels the window's own offset, so that slot positions count from this node's origin.
  hub->setPosition(Vec2() - kWindowCorner);
  // Check points fill the slots in turn: with 5 of them slot 7 shows point 2. With more than
  // twelve, the rest get no slot.
  for (int slot = 0; slot < wheel::kSlots; ++slot) _slots.push_back(hub->addChild(buildStageTypeIcon(slot)));
  placeSlots();
  // An empty wheel shows bare rings and takes no touches, so `checkPointIn` never divides by zero
  // and no handler meets a null glow.
  if (_checkPoints.empty()) return;

  _glow = add();
  _glow->setName("wheelGlow");
  _res(kGlowAnimation).loopIn(*_glow, wheel::getPosByAngle(0, 0));
  listenToTouches(*this, {.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                          .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                          .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

NodePtr StageWheel::buildStageTypeIcon(int slot) const {
  const auto ring = make<Sprite>("#activity_stage_cir_bj.png");
  ring->setName("slot_" + std::to_string(slot));
  if (!_checkPoints.empty() && AllConfig::frames().find(checkPointIn(slot)->getResouceId())) {
    auto* icon = ring->add<Sprite>(_resFrame(checkPointIn(slot)->getResouceId()));
    icon->setGray(checkPointIn(slot)->getLeftTime() > 0);
    icon->setPosition(ring->size().center());
  }
  ring->add<Sprite>("#activity_stage_fubenkuang.png")->setPosition(ring->size().center());
  return ring;
}

void StageWheel::placeSlots() {
  for (int slot = 0; slot < wheel::kSlots; ++slot)
    _slots[slot]->setPosition(wheel::getPosByAngle(_angle, slot));
}

bool StageWheel::onTouchBegan(const Touch& touch) {
  if (_isSnapping || !isInBand(touch)) return false;
  _angleAtTouch = _angle;
  _lastX = touch.location.x;
  return true;
}

void StageWheel::onTouchMoved(const Touch& touch) {
  if (!isInBand(touch)) return;
  _glow->setVisible(false);
  // Two points of drag make one degree, so 60 points turn the wheel by one slot of 30 degrees.
  _angle = wheel::folded(_angle + kDegreesPerPoint * (touch.location.x - _lastX));
  _lastX = touch.location.x;
  placeSlots();
}

void StageWheel::onTouchEnded(const Touch& touch) {
  if (!isInBand(touch)) return;
  // A tap on slot 3 sets -90, which the snap below leaves as it is.
  if (const auto slot = tappedSlot(touch)) _angle = wheel::angleOfSlot(*slot);
  _angle = wheel::snapped(wheel::folded(_angle), _angleAtTouch);
  // The snapped angle is a whole multiple of 30, so there is a slot at the top and `value()` does
  // not throw.
  chosen.emit(checkPointIn(wheel::slotAtTop(_angle).value()));
  settle();
}

std::optional<int> StageWheel::tappedSlot(const Touch& touch) const {
  const Vec2 way = touch.location - touch.start;
  if (std::abs(way.x) >= kTapSlack || std::abs(way.y) >= kTapSlack) return {};
  for (int slot = 0; slot < wheel::kSlots; ++slot) {
    if (_slots[slot]->containsWorldPoint(touch.location)) return slot;
  }
  return {};
}

void StageWheel::settle() {
  _isSnapping = true;
  for (int slot = 0; slot < wheel::kSlots; ++slot)
    _slots[slot]->run(moveTo(kSnapSeconds, wheel::getPosByAngle(_angle, slot)));
  run(sequence(delay(kSnapSeconds), call([this] {
                 _isSnapping = false;
                 _glow->setVisible(true);
               })));
}

}  // namespace client
