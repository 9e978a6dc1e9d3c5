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
  // On, thumb and off side by side; the window shows one face and the thumb at its edge.
  _slider = window->add<Node>();
  auto* on = _slider->add<Sprite>(kOn);
  auto* off = _slider->add<Sprite>(kOff);
  auto* thumb = _slider->add<Sprite>(kThumb);
  on->setPosition(size.width / 2 - (size.width - size.height), size.height / 2);
  off->setPosition(size.width / 2, size.height / 2);
  thumb->setPosition(size.height / 2, size.height / 2);
  _slider->setPosition(slideFor(false), 0);
  listenToTouches(*this, {.priority = touchPriority,
                          .swallows = true,
                          .began = [this](const Touch& touch) { return isHit(*this, touch.location); },
                          .ended =
                              [this](const Touch& touch) {
                                if (touch.isTap() && isHit(*this, touch.location)) setOn(!_isOn, true);
                              }});
}

float MiningSwitch::slideFor(bool isOn) const { return isOn ? size().width - size().height : 0; }

void MiningSwitch::setOn(bool isOn, bool animated) {
  _isOn = isOn;
  _slider->stopAction(kSlideTag);
  if (animated) {
    _slider->run(easeSineOut(moveTo(kSlideSeconds, {slideFor(isOn), 0})), kSlideTag);
  } else {
    _slider->setPosition(slideFor(isOn), 0);
  }
  if (_onChange) _onChange(isOn);
}

}  // namespace client
