/*
 * Shows a share of a picture in one of two ways. Bars are cut from the frame on every draw, while
 * clock faces use a masked copy that is made anew when the frame or the percentage changes.
 * Nothing is drawn at 0, and at 100 the whole frame is.
 */
#include "engine/draw/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kFull = 100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

Bitmap sectorOf(const SpriteFrame& frame, float share, bool clockwise) {
  Bitmap face = frame.texture->pixels()->cropped(frame.texture->pixelArea(frame.rect));
  const Vec2 middle = face.bounds().center();
  face.mask([&](Vec2 point) {
    const Vec2 arm = point - middle;
    const float angle = std::atan2(clockwise ? arm.x : -arm.x, -arm.y);
    // The angle runs from twelve, 0 to a full turn. The result is the arc's length to the sweep's
    // edge plus a half, so exactly 0.5 on the edge: at a share of 0.25, that is three o'clock.
    return (share * kTurn - (angle < 0 ? angle + kTurn : angle)) * arm.length() + 0.5f;
  });
  return face;
}

}  // namespace

ProgressTimer::ProgressTimer(SpriteFrame frame, Kind kind) : _kind(kind) {
  setAnchor(anchor::kCenter);
  setFrame(std::move(frame));
}

void ProgressTimer::setFrame(SpriteFrame frame) {
  _frame = std::move(frame);
  setSize(_frame.size());
  cutSector();
}

void ProgressTimer::setPercentage(float percentage) {
  // What is not a number, as 0 of 0, counts as 0.
  const float clamped = percentage > 0 ? std::min(percentage, kFull) : 0;
  if (std::exchange(_percentage, clamped) != clamped) cutSector();
}

void ProgressTimer::cutSector() {
  changed();
  // Stays empty for bars, which sends `draw` on to `drawBar`.
  _sector = {};
  if (!_frame || (_kind != Kind::Clockwise && _kind != Kind::Anticlockwise)) return;
  _sector = std::make_shared<Texture>(
      _frame.size(), std::bind(sectorOf, _frame, _percentage / kFull, _kind == Kind::Clockwise));
}

void ProgressTimer::draw(Canvas& canvas) const {
  if (_percentage == 0) return;
  if (_percentage == kFull) return canvas.draw(_frame, localBounds());
  if (_sector) return canvas.draw(_sector, localBounds());
  drawBar(canvas);
}

void ProgressTimer::drawBar(Canvas& canvas) const {
  const float share = _percentage / kFull;
  const bool across = _kind == Kind::LeftToRight || _kind == Kind::RightToLeft;
  const Size extent = across ? Size(share, 1) : Size(1, share);
  const Vec2 corner{_kind == Kind::RightToLeft ? 1 - share : 0, _kind == Kind::TopToBottom ? 1 - share : 0};
  const Rect shown{corner, extent};
  // Turns the unit square, with y up, into frame points, with y down: BottomToTop at 25 of an 80
  // point high frame takes y 60 to 80.
  const Transform toFrame{_frame.rect.width, 0, 0, -_frame.rect.height, 0, _frame.rect.height};
  canvas.draw(_frame.part(toFrame.bounds(shown)),
              Transform::scaling(size().width, size().height).bounds(shown));
}

}  // namespace engine
