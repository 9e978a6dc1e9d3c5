/*
 * Moves the city's near layer within fixed limits and derives the far layer's position from it.
 * Drags, centring, restoring and gliding all go through setBgImgPosition, so the limits hold for
 * each of them. A glide is a frame timer that repeats a shrinking step until it is slow or reaches
 * a limit.
 */
#include "client/view/home/CityScroller.h"

#include <algorithm>
#include <cmath>

#include "client/model/home/Home.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr float kParallax = 0.25f;
constexpr float kScrollDeaccelRate = 0.95f;
constexpr float kScrollDeaccelDist = 1;

}  // namespace

CityScroller::CityScroller(Layout& layout)
    : _foreground(layout.get("node_fg")),
      _background(layout.get("node_bg")),
      _orgFgPosX(_foreground.position().x),
      _orgBgPosX(_background.position().x),
      _preBgPosX(_orgBgPosX) {
  const Node& picture = layout.get("sprite_bg");
  _offsetMaxX = -picture.position().x;
  // With the picture at -300, 2000 wide, and a screen of 1000, the near layer may stand between
  // -700 and 300.
  _offsetMinX = _offsetMaxX - picture.size().width + screenSize().width;
}

void CityScroller::restorePlace() {
  const auto& saved = Home::Instance().getPreViewPositionX();
  if (!saved) return;
  _preBgPosX = saved->background;
  setBgImgPosition(saved->foreground);
}

void CityScroller::savePlace() const {
  Home::Instance().setPreViewPositionX(_foreground.position().x, _background.position().x);
}

void CityScroller::forgetPlace() {
  Home::Instance().setPreViewPositionX(_orgFgPosX, _orgBgPosX);
  _preBgPosX = _orgBgPosX;
}

void CityScroller::moveBy(float step) { setBgImgPosition(_foreground.position().x + step); }

void CityScroller::setBgImgPosition(float x) {
  // If the picture is narrower than the screen, the minimum exceeds the maximum; this order then
  // yields the minimum, where std::clamp would be undefined.
  x = std::max(std::min(x, _offsetMaxX), _offsetMinX);
  _foreground.setPositionX(x);
  // With _preBgPosX at 0, a near layer at -200 puts the far one at -50.
  _background.setPositionX(_preBgPosX + (x - _preBgPosX) * kParallax);
}

void CityScroller::glide(float step) {
  stopGlide();
  _glideStep = step;
  _glide = _foreground.scheduleEachFrame([this] { glideOn(); });
}

void CityScroller::glideOn() {
  moveBy(_glideStep);
  _glideStep *= kScrollDeaccelRate;
  const float next = _foreground.position().x + _glideStep;
  // Looks one step ahead. Away from the limits, a first step of 20 shrinks to 1 or less on the
  // 59th frame.
  if (std::abs(_glideStep) > kScrollDeaccelDist && next <= _offsetMaxX && next >= _offsetMinX) return;
  stopGlide();
  // Takes the last step through the clamp, so a glide that would overshoot ends exactly on the
  // limit.
  setBgImgPosition(next);
}

}  // namespace client
