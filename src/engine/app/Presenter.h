#pragma once

#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"
#include "engine/render/GpuPainter.h"

struct SDL_Surface;
struct SDL_Window;

namespace engine {

// Brings the director's frames to a window: with the graphics card if there is one, else painted by pixman
// straight into the window's own pixels, where only the changed rectangles are painted and sent to the
// display.
class Presenter {
public:
  // Throws std::runtime_error when nothing can draw there.
  explicit Presenter(SDL_Window* window);

  Size outputPixels() const;
  // Does nothing, and says so, when the frame equals the last one.
  bool present();
  // The window has lost its content or changed its size.
  void invalidate() { _stale = true; }

private:
  void paintWithCard();
  void paintInSoftware(const std::vector<Rect>& changed, bool whole);

  SDL_Window* _window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
  std::optional<GpuPainter> _gpu;
  // The frame, where the window's own pixels cannot hold it.
  Bitmap _frame;
  // The window's pixels that the frame was last painted in or copied to; SDL makes new ones when the window
  // is resized.
  const SDL_Surface* _surface = nullptr;
  bool _inPlace = false;
  DrawList _shown;
  DrawList _next;
  bool _stale = true;
};

}  // namespace engine
