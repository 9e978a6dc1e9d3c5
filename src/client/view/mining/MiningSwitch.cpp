/*
 * Stacks two faces and a thumb in a clip window and cross-fades the faces while the thumb slides.
 * Taps and outside callers both go through setOn, which stores the state, moves the pieces and
 * reports to the owner. The constructor places the pieces for "off" directly, so the owner hears
 * nothing until the first setOn.
 */
#include "client/view/mining/MiningSwitch.h"

#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/draw/ClipMask.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"

namespace client {
using namespace engine;
namespace {

constexpr char kMask[] = "img/oneKeyWork/switch-mask.png";
constexpr char kOn[] = "img/oneKeyWork/switch-on.png";
constexpr char kOff[] = "img/oneKeyWork/switch-off.png";
constexpr char kThumb[] = "img/oneKeyWork/switch-thumb.png";
constexpr double kSlideSeconds = 0.2;
constexpr int kSlideTag = 1;

}  // namespace

MiningSwitch::MiningSwitch(int touchPriority, base::Callback<void(bool)> onChange)
    : _onChange(std::move(onChange)) {
  auto* frame = add<Sprite>(kMask);
  const Size size = frame->size();
  setSize(size);
  frame->setPosition(size.width / 2, size.height / 2);
  auto* window = addChild(make<ClipMask>(size), -1);
  // The two faces share the window and trade places as the thumb slides from one end to the other.
  _on = window->add<Sprite>(kOn);
  _off = window->add<Sprite>(kOff);
  _on->setPosition(size.width / 2, size.height / 2);
  _off->setPosition(size.width / 2, size.height / 2);
  _slider = window->add<Sprite>(kThumb);
  _slider->setPosition(slideFor(false), size.height / 2);
  _on->setOpacity(0);
  listenToTouches(*this, {.priority = touchPriority,
                          .swallows = true,
                          .began = [this](const Touch& touch) { return isHit(*this, touch.location); },
                          .ended =
                              [this](const Touch& touch) {
                                // A drag that ends on the switch does not flip it.
                                if (touch.isTap() && isHit(*this, touch.location)) setOn(!_isOn, true);
                              }});
}

float MiningSwitch::slideFor(bool isOn) const {
  // The thumb's centre stays half a height from either end: for 100 by 40 it is at 20 when off and
  // 80 when on.
  return isOn ? size().width - size().height / 2 : size().height / 2;
}

void MiningSwitch::setOn(bool isOn, bool animated) {
  _isOn = isOn;
  const Vec2 thumb{slideFor(isOn), size().height / 2};
  // A slide still running would go on pulling at the pieces, even after they are placed without
  // animation.
  for (Node* node : {_slider, _on, _off}) node->stopAction(kSlideTag);
  if (animated) {
    _slider->run(easeSineOut(moveTo(kSlideSeconds, thumb)), kSlideTag);
    _on->run(fadeTo(kSlideSeconds, isOn ? 255 : 0), kSlideTag);
    _off->run(fadeTo(kSlideSeconds, isOn ? 0 : 255), kSlideTag);
  } else {
    _slider->setPosition(thumb);
    _on->setOpacity(isOn ? 255 : 0);
    _off->setOpacity(isOn ? 0 : 255);
  }
  // Reported even if the state is unchanged, and without waiting for the slide.
  if (_onChange) _onChange(isOn);
}

}  // namespace client
