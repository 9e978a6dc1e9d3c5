#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Lengths in pixels that cannot be seen.
constexpr float kNegligible = 0.01f;
constexpr float kHairline = 0.3f;
// Nothing that the game shows is placed wider or taller than this many pixels. A picture placed larger, as a
// damaged recipe's size may place it, would be resampled whole, and its corners lie beyond the painter's
// whole numbers.
constexpr float kLargestSide = 1 << 14;
// Smooth sampling skips pixels beyond this many to one, so a halved copy is drawn instead.
constexpr float kMaxShrink = 2.1f;
constexpr int kMaxHalvings = 3;

// Biased, so that two ways of computing the same half pixel round alike.
float snap(float value) { return std::floor(value + 0.5f + kNegligible); }

Rect snapped(const Rect& area) {
  const Vec2 low{snap(area.x), snap(area.y)};
  return {low.x, low.y, snap(area.maxX()) - low.x, snap(area.maxY()) - low.y};
}

// Whole pixels keep text sharp and let neighbouring pieces meet without a seam.
void snapSpan(float& start, float& length, bool tiled) {
  const float whole = snap(start + length) - snap(start);
  const bool vanishes = whole == 0 && std::abs(length) >= kHairline && !tiled;
  start = snap(start);
  length = vanishes ? std::copysign(1.f, length) : whole;
}

// A turn is kept to steps that move the quad's corners by at most this many pixels, as an upright quad keeps
// to whole pixels, and quarter turns stay exact: a slow sweep of a large picture then changes the frame only
// once it has moved far enough to be seen, not in every frame. Added light steps by what shows of it instead,
// which may end well within the corners, as the rays behind the title end in a circle.
constexpr float kTurnStepPixels = 2;
constexpr float kLargestTurnStep = std::numbers::pi_v<float> / 180;

// The turn is taken out and put back as a whole number of steps; what remains, and the middle, are kept to a
// fine grid, so that the frames of a slow turn between two steps give the very same quad.
// `visibleReach` is how far what shows lies from the middle, as a share of the distance to the corners with
// the picture's sides taken as equal (`Bitmap::visibleReach`).
void stepTurn(Transform& place, float visibleReach) {
  constexpr float kGrid = 256;
  const auto fine = [](float value) { return std::round(value * kGrid) / kGrid; };
  const Vec2 corner{0.5f * (place.a + place.c), 0.5f * (place.b + place.d)};
  const Vec2 otherCorner{0.5f * (place.a - place.c), 0.5f * (place.b - place.d)};
  const float corners = std::max(std::hypot(corner.x, corner.y), std::hypot(otherCorner.x, otherCorner.y));
  if (!std::isfinite(corners) || corners < kTurnStepPixels) return;
  // What shows lies no further out than the corners, nor than the quad's greatest stretch takes it.
  const float sum = place.a * place.a + place.b * place.b + place.c * place.c + place.d * place.d;
  const float determinant = place.determinant();
  const float stretch =
      std::sqrt(0.5f * (sum + std::sqrt(std::max(0.f, sum * sum - 4 * determinant * determinant))));
  const float reach = std::min(corners, stretch * visibleReach * std::numbers::sqrt2_v<float> / 2);
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  const float steps =
      std::ceil(kQuarter / std::min(kTurnStepPixels / std::max(reach, kTurnStepPixels), kLargestTurnStep));
  const float step = kQuarter / steps;
  const float angle = std::atan2(place.b, place.a);
  const float stepped = std::round(angle / step) * step;
  const Vec2 middle = place.apply({0.5f, 0.5f});
  // What the turn leaves: a scaling, maybe flipped or sheared.
  const float cos = std::cos(angle), sin = std::sin(angle);
  const float sa = fine(cos * place.a + sin * place.b), sb = fine(cos * place.b - sin * place.a);
  const float sc = fine(cos * place.c + sin * place.d), sd = fine(cos * place.d - sin * place.c);
  const float turnCos = std::cos(stepped), turnSin = std::sin(stepped);
  const Transform turned{turnCos * sa - turnSin * sb,
                         turnSin * sa + turnCos * sb,
                         turnCos * sc - turnSin * sd,
                         turnSin * sc + turnCos * sd,
                         0,
                         0};
  const Vec2 toMiddle = turned.apply({0.5f, 0.5f});
  place = {turned.a, turned.b, turned.c, turned.d, fine(middle.x) - toMiddle.x, fine(middle.y) - toMiddle.y};
}

int halvingsFor(const Quad& quad) {
  float shrink = std::min(quad.source.width / std::hypot(quad.place.a, quad.place.b),
                          quad.source.height / std::hypot(quad.place.c, quad.place.d));
  int halvings = 0;
  for (; shrink > kMaxShrink && halvings < kMaxHalvings; shrink /= 2) ++halvings;
  return halvings;
}

// Whether the quad hides what lies beneath it wherever its pixels are opaque.
bool canHide(const Quad& quad) {
  return quad.isUpright() && quad.color.a == 255 && quad.blend == Blend::Normal;
}

// The whole pixels inside an area of the frame.
Rect inwardSnapped(const Rect& area) {
  const Vec2 low{std::ceil(area.x), std::ceil(area.y)};
  return {low.x, low.y, std::floor(area.maxX()) - low.x, std::floor(area.maxY()) - low.y};
}

// The part of a picture's quad that is opaque: the opaque part of its source, less a little wherever
// smoothing reaches across its edges.
Rect coverOf(const Quad& quad, const Rect& opaque, int halvings) {
  const float margin = static_cast<float>(1 << halvings);
  const Rect& source = quad.source;
  if (opaque.width <= 2 * margin || opaque.height <= 2 * margin) return {};
  const Rect part{(opaque.x + margin - source.x) / source.width,
                  (opaque.y + margin - source.y) / source.height, (opaque.width - 2 * margin) / source.width,
                  (opaque.height - 2 * margin) / source.height};
  return inwardSnapped(quad.place.bounds(part)).intersection(quad.clip);
}

// Clear pixels change nothing wherever they are painted, so an upright quad reaches only as far as its
// picture shows, and a little beyond where it is resized and smoothed. Says whether anything shows.
bool trimToVisible(Quad& quad, const Rect& visible) {
  if (visible.isEmpty()) return false;
  if (visible == quad.source) return true;
  const Rect& source = quad.source;
  const Rect part{(visible.x - source.x) / source.width, (visible.y - source.y) / source.height,
                  visible.width / source.width, visible.height / source.height};
  const Rect reach = quad.place.bounds(part);
  const bool isResized = std::abs(quad.place.a) != source.width || std::abs(quad.place.d) != source.height;
  const float fringe = isResized ? 1 + std::ceil(std::max(std::abs(quad.place.a) / source.width,
                                                          std::abs(quad.place.d) / source.height))
                                 : 0;
  quad.clip = quad.clip.intersection(
      snapped({reach.x - fringe, reach.y - fringe, reach.width + 2 * fringe, reach.height + 2 * fringe}));
  return !quad.clip.isEmpty();
}

// Clear pixels change nothing wherever they are painted, so a turned quad reaches only as far from its middle
// as its picture shows, whatever its turn: rays that end in a circle touch the box around that circle, not
// the larger box around their turned corners. `visibleReach` is as for `stepTurn`.
void trimToReach(Quad& quad, float visibleReach) {
  if (visibleReach >= 1) return;
  const Transform& place = quad.place;
  // The unit square's disc of that radius, mapped, is an ellipse, whose box this is.
  const float radius = visibleReach * std::numbers::sqrt2_v<float> / 2;
  const Vec2 middle = place.apply({0.5f, 0.5f});
  const Vec2 half{radius * std::hypot(place.a, place.c), radius * std::hypot(place.b, place.d)};
  // Smoothing carries a source pixel's colour up to one of its widths beyond it, and a turned edge fades
  // across one pixel of the frame.
  const float fringe = 1 + std::ceil(std::max(std::hypot(place.a, place.b) / quad.source.width,
                                              std::hypot(place.c, place.d) / quad.source.height));
  quad.clip = quad.clip.intersection(snapped({middle.x - half.x - fringe, middle.y - half.y - fringe,
                                              2 * (half.x + fringe), 2 * (half.y + fringe)}));
}

}  // namespace

Canvas::Canvas(DrawList& quads, Size pixels, float pixelScale)
    : _quads(quads),
      _state{{pixelScale, 0, 0, -pixelScale, 0, pixels.height}, {Vec2(), pixels}, colors::kWhite},
      _pixelScale(pixelScale) {
  ++theDrawings;
}

bool Canvas::replay(const KeptDrawing& kept) {
  if (!kept.holds || kept.state != _state || kept.pictureSet != thePictureSet) return false;
  _quads.insert(_quads.end(), kept.quads.begin(), kept.quads.end());
  return true;
}

void Canvas::remember(std::unique_ptr<KeptDrawing>& kept, const Start& start, bool unchanged) {
  if (!kept) kept = std::make_unique<KeptDrawing>();
  if (unchanged && _unkept == start.unkept && kept->state == start.state) {
    kept->quads.assign(_quads.begin() + static_cast<std::ptrdiff_t>(start.quads), _quads.end());
    kept->pictureSet = thePictureSet;
    kept->holds = true;
    return;
  }
  kept->drop();
  kept->state = start.state;
}

bool Canvas::clip(const Rect& area) {
  _state.clip = _state.clip.intersection(snapped(_state.toPixels.bounds(area)));
  return !_state.clip.isEmpty();
}

bool Canvas::shows(const Rect& area) const {
  return _state.tint.a > 0 && _state.toPixels.bounds(area).intersects(_state.clip);
}

bool Canvas::place(Quad& quad, const Rect& target, const Paint& paint, float visibleReach) const {
  quad.color = _state.tint * paint.color;
  if (quad.color.a == 0 || target.isEmpty()) return false;

  const Transform toTarget{paint.flipX ? -target.width : target.width,
                           0,
                           0,
                           paint.flipY ? target.height : -target.height,
                           paint.flipX ? target.maxX() : target.x,
                           paint.flipY ? target.y : target.maxY()};
  Transform& place = quad.place = _state.toPixels * toTarget;
  // Pieces that meet keep their turn as it is, since each would take its own steps.
  if ((place.b != 0 || place.c != 0) && !paint.tiled) stepTurn(place, visibleReach);
  if (std::abs(place.b) < kNegligible && std::abs(place.c) < kNegligible) {
    place.b = place.c = 0;
    snapSpan(place.tx, place.a, paint.tiled);
    snapSpan(place.ty, place.d, paint.tiled);
  }
  const Rect box = place.bounds({0, 0, 1, 1});
  const float thickness = std::abs(place.determinant()) / std::max(box.width, box.height);
  if (!std::isfinite(thickness + box.x + box.y) || thickness < kHairline) return false;
  if (box.width > kLargestSide || box.height > kLargestSide) return false;

  const float fringe = quad.isUpright() ? 0 : 1;
  const Rect reach{box.x - fringe, box.y - fringe, box.width + 2 * fringe, box.height + 2 * fringe};
  quad.clip = _state.clip.intersection(snapped(reach));
  quad.blend = paint.blend;
  quad.tiled = paint.tiled;
  return !quad.clip.isEmpty();
}

void Canvas::draw(const SpriteFrame& frame, const Rect& target, const Paint& paint) {
  draw(frame.texture, frame.rect, target, paint);
}

void Canvas::draw(const TexturePtr& texture, const Rect& source, const Rect& target, const Paint& paint) {
  if (!texture) return;
  // Added light, such as the rays behind the title, turns in steps by what shows of it. Other pictures keep
  // the steps of their corners, so that layers of one size drawn together, as a label over its outline, turn
  // alike.
  const bool isTurnedLight = paint.blend == Blend::Add && !paint.tiled &&
                             (_state.toPixels.b != 0 || _state.toPixels.c != 0) &&
                             (_state.tint * paint.color).a > 0 && shows(target);
  const float reach = isTurnedLight ? texture->reachOf(texture->pixelArea(source)) : 1;
  Quad quad;
  if (!place(quad, target, paint, reach)) return;
  quad.source = texture->pixelArea(source);
  if (quad.source.isEmpty()) return;
  if (!quad.isUpright() && !paint.tiled) {
    trimToReach(quad, isTurnedLight ? reach : texture->reachOf(quad.source));
    if (quad.clip.isEmpty()) return;
  }

  const int halvings = halvingsFor(quad);
  const bool isTrimmed = quad.isUpright() && halvings == 0 && !paint.tiled;
  const bool hides = canHide(quad);
  if (isTrimmed || hides) {
    auto shape = texture->knownShapeOf(quad.source);
    if (!shape && _measurable > 0 && !_afresh) {
      _measurable -= quad.source.width * quad.source.height;
      shape = texture->shapeOf(quad.source);
    }
    // Measured in a later frame, when the branch draws otherwise.
    if (!shape) ++_unkept;
    if (shape && isTrimmed && !trimToVisible(quad, shape->visible)) return;
    if (shape && hides) quad.cover = coverOf(quad, shape->opaque, halvings);
  }
  if (halvings > 0 || paint.gray) {
    quad.pixels = texture->variant(quad.source, paint.gray, halvings);
    quad.source = quad.pixels->bounds();
  } else {
    quad.pixels = texture->pixels();
  }
  _quads.push_back(std::move(quad));
}

void Canvas::fill(const Rect& target, Color color, Blend blend) {
  if (Quad quad; place(quad, target, {color, blend})) {
    if (canHide(quad)) quad.cover = quad.clip;
    _quads.push_back(std::move(quad));
  }
}

}  // namespace engine
