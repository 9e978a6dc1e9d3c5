#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Geometry.h"

struct SDL_Window;

namespace engine {

class Engine;
class Presenter;

// The desktop window and its main loop: `Window window("Title"); Engine engine(window.size());
// window.run(engine);`
class Window {
public:
  // Without a size it is the largest of the design's shape that suits the display.
  // Throws std::runtime_error, with one line for the player, when there is no display.
  explicit Window(const std::string& title, std::optional<Size> size = {});
  ~Window();

  // The size that a window takes on a display of that usable size.
  static Size sizeFor(Size display, std::optional<Size> wanted);

  Size size() const;
  // Returns when the window is closed or the director is told to quit.
  void run(Engine& engine);
  // For a caller that runs the frames itself: shows the window, then paints and presents the director's
  // frame as `run` does, without taking input. Gives whether anything was painted.
  bool present();

private:
  // Keeps SDL's video system up.
  struct Video {
    Video();
    ~Video();
  };

  void handleEvents();
  void fitOutput();

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<Presenter> _presenter;
};

}  // namespace engine
