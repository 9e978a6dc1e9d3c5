#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Service.h"
#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Bitmap;
class Canvas;
class Node;
class Scene;
struct Quad;

// Which side of the design keeps its length; the other grows to fill the window.
enum class Fit { FixedWidth, FixedHeight };

// Runs the current scene frame by frame, and fits it to the output.
// The frame interval and the time scale are the Scheduler's.
class Director : public base::Service<Director> {
public:
  // The screen takes the window's shape. When the window changes, the screen is letterboxed in it until
  // `refit` gives it the new shape.
  Director(Size design, Size window);
  ~Director();

  // In points, with the origin at the bottom left.
  Size screenSize() const { return _screen; }
  Fit fit() const { return _fit; }

  // The new scene runs at once. A fade shows the old one sinking into the colour, then the new one rising
  // from it.
  void replaceScene(std::shared_ptr<Scene> scene, double fadeSeconds = 0, Color fadeColor = colors::kBlack);
  Scene* runningScene() const { return _scene.get(); }
  bool isInTransition() const { return _fade.has_value(); }

  // Ends the main loop after this frame.
  void quit() { _quitting = true; }
  bool isQuitting() const { return _quitting; }

  // One frame without its drawing: timers and actions run, then whatever was removed is let go.
  void step(double dt);

  // `window` is in the units of mouse events, `pixels` in those of the display. A new window size is
  // posted as kWindowResized.
  void setOutput(Size window, Size pixels);
  // Gives the screen the window's shape, as at the start. False when the shape is the same.
  bool refit();
  // Pixels to the point.
  float outputScale() const { return _outputScale; }
  // The pixels that the screen covers, from the output's top left corner.
  Rect viewport() const { return _viewport; }
  Vec2 windowToDesign(Vec2 point) const;
  Vec2 designToWindow(Vec2 point) const;

  // What the frame shows, in the viewport's pixels.
  void record(std::vector<Quad>& quads) const;
  // The frame as a picture of the viewport's size.
  Bitmap snapshot() const;

private:
  void draw(Canvas& canvas) const;
  // Stops the program where a branch kept from an earlier frame draws otherwise than the scene now does.
  void checkKeptDrawing(const std::vector<Quad>& quads) const;

  struct Fade {
    std::shared_ptr<Scene> from;
    Color color;
    double duration = 0;
    double elapsed = 0;
  };

  void advanceFade(double dt);
  Transform designToWindowTransform() const;

  Size _design;
  Size _window;
  Size _pixels;
  Fit _fit;
  Size _screen;
  Rect _viewport;
  float _outputScale = 1;
  float _pixelsPerWindowUnit = 1;
  bool _quitting = false;
  std::shared_ptr<Scene> _scene;
  std::optional<Fade> _fade;
};

inline Size screenSize() { return Director::Instance().screenSize(); }
inline Vec2 screenCenter() { return screenSize().center(); }

}  // namespace engine
