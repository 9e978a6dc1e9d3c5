#include "engine/app/Presenter.h"

#include <SDL.h>

#include <stdexcept>

#include "base/Log.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/scene/Director.h"

namespace engine {

Presenter::Presenter(SDL_Window* window)
    : _renderer(SDL_CreateRenderer(window, -1, 0), SDL_DestroyRenderer),
      _frameTexture(nullptr, SDL_DestroyTexture) {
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
