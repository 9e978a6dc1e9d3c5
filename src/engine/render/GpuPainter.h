#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Quad.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Paints quads with an accelerated SDL renderer, which must outlive it.
class GpuPainter {
public:
  static bool supports(SDL_Renderer* renderer);

  explicit GpuPainter(SDL_Renderer* renderer) : _renderer(renderer) {}

  void paint(const DrawList& quads);

private:
  // The card's copy of a bitmap. The weak pointer also keeps the address from being used again.
  struct Upload {
    std::weak_ptr<const Bitmap> pixels;
    std::shared_ptr<SDL_Texture> texture;
  };

  SDL_Texture* textureOf(const std::shared_ptr<const Bitmap>& pixels);

  SDL_Renderer* _renderer;
  std::unordered_map<const Bitmap*, Upload> _uploads;
};

SDL_Rect toSdlRect(const Rect& pixels);

}  // namespace engine
