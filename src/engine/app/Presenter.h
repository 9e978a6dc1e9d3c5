#pragma once

#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"
#include "engine/render/GpuPainter.h"

struct SDL_Window;

namespace engine {

// Brings the director's frames to a window, with the graphics card if there is one.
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
  void copySoftwareFrame(const Rect& changed, Size pixels);

  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
  std::optional<GpuPainter> _gpu;
  Bitmap _frame;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _frameTexture;
  DrawList _shown;
  DrawList _next;
  bool _stale = true;
};

}  // namespace engine
