#include "engine/app/Presenter.h"

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// The OpenGL of a machine without a graphics card, which paints every pixel of every frame on the processor,
// with many threads. Painting in software touches only what has changed.
std::optional<std::string> softwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
    return std::nullopt;
  constexpr unsigned kRendererName = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  if (!name) return std::nullopt;
  for (const char* painter : {"llvmpipe", "softpipe", "lavapipe", "Software Rasterizer", "SWR"}) {
    if (std::string_view(name).find(painter) != std::string_view::npos) return name;
  }
  return std::nullopt;
}

// Without one OpenGL could only paint on the processor, and is not even tried.
bool hasGraphicsDevice() {
#ifdef __linux__
  std::error_code ignored;
  // The card's own driver, and that of a Linux within Windows.
  for (const char* device : {"/dev/nvidia0", "/dev/dxg"}) {
    if (std::filesystem::exists(device, ignored)) return true;
  }
  for (const auto& device : std::filesystem::directory_iterator("/dev/dri", ignored)) {
    if (device.path().filename().string().starts_with("render")) return true;
  }
  return false;
#else
  return true;
#endif
}

// A renderer that draws with a graphics card, or none when the frame is better painted in software. A
// renderer that would itself paint on the processor is never kept, whatever SDL_RENDER_DRIVER asks: it would
// repaint the whole window in every frame that changes.
SDL_Renderer* cardRenderer(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const std::string request = asked ? fmt::format(" (SDL_RENDER_DRIVER={} is set aside)", asked) : "";
  if (asked && std::string_view(asked) == "software") return nullptr;
  if (!hasGraphicsDevice()) {
    base::log::info("There is no graphics card to draw with{}.", request);
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) ||
      !GpuPainter::supports(renderer)) {
    base::log::info("No graphics card can draw in the window{}.", request);
  } else if (const auto name = softwareOpenGl(renderer)) {
    base::log::info("OpenGL is drawn by {}, on the processor{}.", *name, request);
  } else {
    base::log::info("Drawing with the {} renderer.", info.name);
    return renderer;
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  return nullptr;
}

SDL_Surface* windowPixels(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) throw std::runtime_error(fmt::format("Nothing can draw in the window: {}", SDL_GetError()));
  return surface;
}

}  // namespace

Presenter::Presenter(SDL_Window* window)
    : _window(window), _renderer(cardRenderer(window), SDL_DestroyRenderer) {
  if (_renderer) {
    _gpu.emplace(_renderer.get());
    SDL_RenderSetVSync(_renderer.get(), 1);
    return;
  }
  windowPixels(_window);
  base::log::info("Drawing in software, only what changes.");
}

Size Presenter::outputPixels() const {
  int width = 0, height = 0;
  if (_renderer) {
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  } else {
    const SDL_Surface* surface = windowPixels(_window);
    width = surface->w;
    height = surface->h;
  }
  return {width, height};
}

bool Presenter::present() {
  const Director& director = Director::Instance();
  director.record(_next);
  const bool whole = std::exchange(_stale, false);
  const std::vector<Rect> changed = whole ? std::vector<Rect>{} : changedAreas(_shown, _next);
  _shown.swap(_next);
  _next.clear();
  if (!whole && changed.empty()) return false;

  if (_gpu) {
    paintWithCard();
  } else {
    paintInSoftware(changed, whole);
  }
  return true;
}

void Presenter::paintWithCard() {
  const SDL_Rect viewport = toSdlRect(Director::Instance().viewport());
  SDL_RenderSetViewport(_renderer.get(), &viewport);
  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(_renderer.get());
  _gpu->paint(_shown);
  SDL_RenderPresent(_renderer.get());
}

void Presenter::paintInSoftware(const std::vector<Rect>& changed, bool whole) {
  const Rect viewport = Director::Instance().viewport();
  SDL_Surface* surface = windowPixels(_window);
  const Uint32 format = surface->format->format;
  // Where the window keeps its pixels as the frame does and holds the whole frame, the frame is painted
  // straight into them, and nothing is copied.
  const bool inPlace = (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) &&
                       Rect(0, 0, surface->w, surface->h).contains(viewport);
  if (inPlace) {
    _frame = Bitmap();
  } else if (_frame.bounds().size() != viewport.size()) {
    _frame = Bitmap(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    whole = true;
  }
  const bool isNewSurface = std::exchange(_surface, surface) != surface;
  whole = std::exchange(_inPlace, inPlace) != inPlace || isNewSurface || whole;
  const Rect frameBounds{Vec2(), viewport.size()};
  const std::vector<Rect> areas = whole ? std::vector<Rect>{frameBounds} : changed;
  // The frame lies at the viewport's corner of the window; the letterbox around it stays black.
  const Rect shown = viewport.intersection({0, 0, surface->w, surface->h});
  if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));

  std::vector<SDL_Rect> sent;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  auto* bytes = static_cast<uint8_t*>(surface->pixels);
  const int left = static_cast<int>(viewport.x), top = static_cast<int>(viewport.y);
  const PixelRows window{
      reinterpret_cast<uint32_t*>(bytes + static_cast<ptrdiff_t>(top) * surface->pitch) + left,
      static_cast<int>(viewport.width), static_cast<int>(viewport.height), surface->pitch};
  for (const Rect& area : areas) {
    const Rect inside = area.intersection(frameBounds);
    if (inPlace) {
      repaintInSoftware(window, _shown, inside, colors::kBlack);
      if (!inside.isEmpty())
        sent.push_back(toSdlRect(Rect(inside.origin() + viewport.origin(), inside.size())));
      continue;
    }
    repaintInSoftware(_frame, _shown, inside, colors::kBlack);
    const Rect onWindow = Rect(inside.origin() + viewport.origin(), inside.size()).intersection(shown);
    if (onWindow.isEmpty()) continue;
    const SDL_Rect target = toSdlRect(onWindow);
    const int fromX = target.x - left, fromY = target.y - top;
    SDL_ConvertPixels(
        target.w, target.h, SDL_PIXELFORMAT_ARGB8888, _frame.row(fromY) + fromX, _frame.pitch(), format,
        bytes + static_cast<ptrdiff_t>(target.y) * surface->pitch + target.x * surface->format->BytesPerPixel,
        surface->pitch);
    sent.push_back(target);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole) {
    SDL_UpdateWindowSurface(_window);
  } else if (!sent.empty()) {
    SDL_UpdateWindowSurfaceRects(_window, sent.data(), static_cast<int>(sent.size()));
  }
}

}  // namespace engine
