/*
 * Switches scenes, advances them and turns the current one into a list of quads. The design and
 * window sizes give the screen, the screen and the output's pixels give scale and viewport, and
 * both drawing and point conversion rest on those two. A fade changes only what is drawn and when
 * the new scene's transition finishes, since the old scene has already left the stage when it
 * starts.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "engine/core/NotificationCenter.h"
#include "engine/render/Canvas.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Compares the two shapes by cross-multiplying. Design 800x600 in window 1600x900 gives 720000 <
// 960000: the window is wider, so the height is kept and the screen becomes about 1066.7x600.
// Equal shapes count as FixedWidth.
Fit fitFor(Size design, Size window) {
  return window.height * design.width < design.height * window.width ? Fit::FixedHeight : Fit::FixedWidth;
}

Size screenFor(Size design, Size window) {
  return fitFor(design, window) == Fit::FixedWidth
             ? Size(design.width, window.height * design.width / window.width)
             : Size(window.width * design.height / window.height, design.height);
}

}  // namespace

Director::Director(Size design, Size window)
    : _design(design),
      _window(window),
      _pixels(window),
      _fit(fitFor(design, window)),
      _screen(screenFor(design, window)) {
  // The window equals the stored one, so this posts no resize.
  setOutput(window, window);
}

Director::~Director() {
  // Gives the last scene its exit and clean-up; ending the frame then lets go what the scheduler
  // still held.
  replaceScene(nullptr);
  scheduler().endFrame();
}

void Director::replaceScene(std::shared_ptr<Scene> scene, double fadeSeconds, Color fadeColor) {
  if (scene && scene == _scene) return;
  const auto former = _scene;
  if (former) {
    // The branch must outlive this call, as the code that asked for the change may belong to it.
    scheduler().keepUntilFrameEnd(former);
    former->exitStage();
    former->cleanUp();
  }
  _fade.reset();
  _scene = scene;
  if (!scene) return;
  // The old scene is cleaned up by now, but the fade holds it so that it can still be drawn. It is
  // null when there was none, and then only the colour shows.
  if (fadeSeconds > 0) _fade = Fade{former, fadeColor, fadeSeconds};
  scene->enterStage();
  if (!_fade) scene->finishTransition();
}

void Director::step(double dt) {
  advanceFade(dt);
  scheduler().update(dt);
  scheduler().endFrame();
}

void Director::advanceFade(double dt) {
  if (!_fade) return;
  _fade->elapsed += dt;
  if (!Action::reaches(_fade->elapsed, _fade->duration)) return;
  // Cleared first, so that the hooks see no transition and may start another change of scene.
  _fade.reset();
  _scene->finishTransition();
}

void Director::setOutput(Size window, Size pixels) {
  // An empty size would lead to division by zero; the former output stays in force.
  if (window.isEmpty() || pixels.isEmpty()) return;
  const bool isResized = window != _window;
  _window = window;
  _pixels = pixels;
  _pixelsPerWindowUnit = pixels.width / window.width;
  // The smaller ratio lets the whole screen fit. Screen 800x600 on 1600x900 pixels gives min(2,
  // 1.5) = 1.5, so it covers 1200x900 with its corner at (200, 0).
  _outputScale = std::min(pixels.width / _screen.width, pixels.height / _screen.height);
  const Size covered{std::max(1.f, std::round(_screen.width * _outputScale)),
                     std::max(1.f, std::round(_screen.height * _outputScale))};
  const Vec2 corner = pixels.center() - covered.center();
  // Rounded down to whole pixels, as the size is whole too.
  _viewport = {Vec2(std::floor(corner.x), std::floor(corner.y)), covered};
  TextureCache::Instance().setOutputScale(_outputScale);
  if (isResized) notifications().post(kWindowResized);
}

bool Director::refit() {
  const Size screen = screenFor(_design, _window);
  if (screen == _screen) return false;
  _fit = fitFor(_design, _window);
  _screen = screen;
  // Scale and viewport depend on the screen, so they are worked out again. The window is
  // unchanged, so no resize is posted.
  setOutput(_window, _pixels);
  return true;
}

// Design y runs upward and window y downward, hence the negative scale from the viewport's lower
// edge. With scale 1.5, viewport (200, 0, 1200, 900) and 2 pixels to a window unit, (0, 0) lands
// at (100, 450).
Transform Director::designToWindowTransform() const {
  const float unit = 1 / _pixelsPerWindowUnit;
  return Transform::scaling(unit, unit) *
         Transform{_outputScale, 0, 0, -_outputScale, _viewport.x, _viewport.maxY()};
}

Vec2 Director::windowToDesign(Vec2 point) const { return designToWindowTransform().inverse().apply(point); }

Vec2 Director::designToWindow(Vec2 point) const { return designToWindowTransform().apply(point); }

void Director::record(DrawList& quads) const {
  quads.clear();
  Canvas canvas(quads, _viewport.size(), _outputScale);
  draw(canvas);
  TextureCache::Instance().frameDrawn();
#ifdef TRELVONIC_CHECKED
  checkKeptDrawing(quads);
#endif
}

void Director::draw(Canvas& canvas) const {
  const double progress = _fade ? _fade->elapsed / _fade->duration : 1;
  if (const auto& shown = progress < 0.5 ? _fade->from : _scene)
    base::guarded([&] { shown->render(canvas); });
  if (!_fade) return;
  // Rises from 0 to 1 at half time and falls back, so the scenes are swapped under full colour. A
  // quarter through, it is 0.5 and the opacity 128. The colour's own opacity is not used.
  const double veil = 1 - std::abs(2 * progress - 1);
  canvas.fill({Vec2(), _screen}, _fade->color.withAlpha(static_cast<int>(std::lround(255 * veil))));
}

#ifdef TRELVONIC_CHECKED
namespace {

// The same picture, though a copy made again may lie elsewhere.
bool isSamePicture(const std::shared_ptr<const Bitmap>& one, const std::shared_ptr<const Bitmap>& other) {
  // Also covers two quads that both have no picture.
  if (one == other) return true;
  if (!one || !other || one->bounds() != other->bounds()) return false;
  for (int y = 0; y < one->height(); ++y) {
    if (!std::equal(one->row(y), one->row(y) + one->width(), other->row(y))) return false;
  }
  return true;
}

// Alike but for how far each reaches and what it hides, which depend on the shapes that were known when it
// was drawn and change no pixel.
bool drawsAlike(const Quad& kept, const Quad& fresh) {
  return kept.source == fresh.source && kept.place == fresh.place && kept.color == fresh.color &&
         kept.blend == fresh.blend && kept.tiled == fresh.tiled && isSamePicture(kept.pixels, fresh.pixels);
}

// A picture left out because all of it is clear, which a kept copy may have known while the picture has
// since forgotten it, and so draws it whole.
bool isClear(const Quad& quad) { return quad.pixels && quad.pixels->visibleBounds(quad.source).isEmpty(); }

}  // namespace

// Draws the scene a second time with kept drawings set aside and compares the lists in order. Only
// if they differ are wholly clear pictures dropped from both and the rest compared again.
void Director::checkKeptDrawing(const DrawList& quads) const {
  DrawList fresh;
  Canvas canvas(fresh, _viewport.size(), _outputScale);
  canvas.drawAfresh();
  draw(canvas);
  if (std::ranges::equal(quads, fresh, drawsAlike)) return;
  const auto shown = [](const DrawList& list) {
    DrawList kept;
    std::ranges::copy_if(list, std::back_inserter(kept), [](const Quad& quad) { return !isClear(quad); });
    return kept;
  };
  if (std::ranges::equal(shown(quads), shown(fresh), drawsAlike)) return;
  size_t first = 0;
  while (first < std::min(quads.size(), fresh.size()) && drawsAlike(quads[first], fresh[first])) ++first;
  std::fprintf(stderr, "A kept drawing differs from the scene at quad %zu of %zu (%zu drawn afresh)\n", first,
               quads.size(), fresh.size());
  std::abort();
}
#endif

Bitmap Director::snapshot() const {
  DrawList quads;
  record(quads);
  return paintInSoftware(quads, _viewport.size(), colors::kBlack);
}

}  // namespace engine
