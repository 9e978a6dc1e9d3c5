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
// with many threads. The software renderer paints only what has changed.
std::optional<std::string> softwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
    return std::nullopt;
  constexpr unsigned kRendererName = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  if (!name) return std::nullopt;
  for (const char* painter : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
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

SDL_Renderer* createRenderer(SDL_Window* window) {
  // A renderer that the player asked for is kept.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return SDL_CreateRenderer(window, -1, 0);
  if (!hasGraphicsDevice()) {
    base::log::info("There is no graphics card to draw with.");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return nullptr;
  if (const auto name = softwareOpenGl(renderer)) {
    base::log::info("OpenGL is drawn by {}, on the processor.", *name);
    SDL_DestroyRenderer(renderer);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  return renderer;
}

}  // namespace

Presenter::Presenter(SDL_Window* window)
    : _renderer(createRenderer(window), SDL_DestroyRenderer), _frameTexture(nullptr, SDL_DestroyTexture) {
  SDL_RendererInfo info;
  if (!_renderer || SDL_GetRendererInfo(_renderer.get(), &info) != 0) {
    throw std::runtime_error(fmt::format("Nothing can draw in the window: {}", SDL_GetError()));
  }
  base::log::info("Drawing with the {} renderer.", info.name);
  if (!GpuPainter::supports(_renderer.get())) return;
  _gpu.emplace(_renderer.get());
  SDL_RenderSetVSync(_renderer.get(), 1);
}

Size Presenter::outputPixels() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  return {width, height};
}

bool Presenter::present() {
  const Director& director = Director::Instance();
  const Size pixels = director.viewport().size();
  director.record(_next);
  const Rect changed = std::exchange(_stale, false) ? Rect(Vec2(), pixels) : changedArea(_shown, _next);
  _shown.swap(_next);
  _next.clear();
  if (changed.isEmpty()) return false;

  const SDL_Rect viewport = toSdlRect(director.viewport());
  SDL_RenderSetViewport(_renderer.get(), &viewport);
  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(_renderer.get());
  if (_gpu) {
    _gpu->paint(_shown);
  } else {
    copySoftwareFrame(changed, pixels);
  }
  SDL_RenderPresent(_renderer.get());
  return true;
}

void Presenter::copySoftwareFrame(const Rect& changed, Size pixels) {
  if (_frame.bounds().size() != pixels) {
    _frame = Bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    _frameTexture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGB888,
                                          SDL_TEXTUREACCESS_STREAMING, _frame.width(), _frame.height()));
  }
  repaintInSoftware(_frame, _shown, changed, colors::kBlack);
  const SDL_Rect area = toSdlRect(changed.intersection(_frame.bounds()));
  SDL_UpdateTexture(_frameTexture.get(), &area, _frame.row(area.y) + area.x, _frame.pitch());
  SDL_RenderCopy(_renderer.get(), _frameTexture.get(), nullptr, nullptr);
}

}  // namespace engine
