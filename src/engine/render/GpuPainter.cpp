/*
 * Draws quads in list order as SDL triangles, with premultiplied colours and a fading rim that
 * smooths the edges of turned quads. `paint` drops the textures of bitmaps that are gone, then
 * sets blending and clip for each quad before `drawQuad` works out its vertices. `textureOf`
 * uploads a bitmap when it is first met and finds it by address afterwards.
 */
#include "engine/render/GpuPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

// The face between vertices 0 to 3, then the soft rim between those and 4 to 7.
constexpr int kIndices[] = {0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1, 1, 5, 6,
                            1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
constexpr int kFaceIndices = 6;
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

SDL_BlendMode premultipliedMode(Blend blend) {
  // The source counts in full, since its colour is already multiplied by its alpha. A
  // half-transparent white of 0.5 over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7, or 0.9 with Add.
  const auto kept = blend == Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    kept, SDL_BLENDOPERATION_ADD);
}

// A corner of the unit square, moved toward its middle.
Vec2 inward(Vec2 corner, Vec2 by) {
  // A negative `by` moves the corner outward: 0.1 turns 0 and 1 into 0.1 and 0.9, and -0.1 turns
  // them into -0.1 and 1.1.
  return {corner.x == 0 ? by.x : 1 - by.x, corner.y == 0 ? by.y : 1 - by.y};
}

// Where a corner samples: never beyond the source's outer pixels, so no neighbour on a sheet bleeds in.
SDL_FPoint sampleAt(const Quad& quad, Vec2 corner, Vec2 halfPixel) {
  if (!quad.pixels) return {};
  const Vec2 halfTexel{0.5f / quad.source.width, 0.5f / quad.source.height};
  // The outermost pixels of an upright quad have their centres half a pixel inside it already.
  const Vec2 margin = quad.isUpright() ? halfTexel - halfPixel : halfTexel;
  // The face of a soft quad starts half a pixel inside, so its samples move in as far, or the
  // picture would be squeezed into the smaller face.
  const Vec2 inset = quad.isUpright() || quad.tiled ? Vec2() : halfPixel;
  const Vec2 share = inward(corner, {std::max(margin.x, inset.x), std::max(margin.y, inset.y)});
  const Vec2 texel = quad.source.origin() + quad.source.size().at(share);
  return {texel.x / quad.pixels->width(), texel.y / quad.pixels->height()};
}

void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad) {
  const Transform& place = quad.place;
  // Half a screen pixel as a share of each side: 0.005 for a side of 100 pixels. The limit of 0.5
  // keeps the corners of a side shorter than a pixel from crossing over.
  const Vec2 halfPixel{std::min(0.5f, 0.5f / std::hypot(place.a, place.b)),
                       std::min(0.5f, 0.5f / std::hypot(place.c, place.d))};
  const bool soft = !quad.isUpright() && !quad.tiled;
  const Color c = quad.color.premultiplied();

  SDL_Vertex vertices[8];
  for (int i = 0; i < 4; ++i) {
    const SDL_FPoint sample = sampleAt(quad, kCorners[i], halfPixel);
    const Vec2 inner = place.apply(inward(kCorners[i], soft ? halfPixel : Vec2()));
    const Vec2 outer = place.apply(inward(kCorners[i], -halfPixel));
    vertices[i] = {{inner.x, inner.y}, {c.r, c.g, c.b, c.a}, sample};
    // The rim fades from the face's colour to nothing over one pixel, half inside the true edge
    // and half outside. It repeats the samples of the inner corners, so it reads nothing further
    // out.
    vertices[i + 4] = {{outer.x, outer.y}, {0, 0, 0, 0}, sample};
  }
  SDL_RenderGeometry(renderer, texture, vertices, std::size(vertices), kIndices,
                     soft ? std::size(kIndices) : kFaceIndices);
}

// Whether the quad reaches beyond its clip. Most do not, and those share one state and so one batch.
bool isCut(const Quad& quad) {
  const Rect box = quad.place.bounds({0, 0, 1, 1});
  return !quad.clip.contains(box.origin()) || !quad.clip.contains({box.maxX(), box.maxY()});
}

}  // namespace

bool GpuPainter::supports(SDL_Renderer* renderer) {
  // SDL refuses a custom blend mode that the renderer's backend cannot do.
  return SDL_SetRenderDrawBlendMode(renderer, premultipliedMode(Blend::Normal)) == 0;
}

void GpuPainter::paint(const DrawList& quads) {
  std::erase_if(_uploads, [](const auto& entry) { return entry.second.pixels.expired(); });
  for (const Quad& quad : quads) {
    SDL_Texture* texture = quad.pixels ? textureOf(quad.pixels) : nullptr;
    if (texture) {
      SDL_SetTextureBlendMode(texture, premultipliedMode(quad.blend));
    } else if (quad.pixels) {
      // Without its texture the quad would come out as a plain coloured rectangle, so it is left
      // out.
      continue;
    } else {
      // SDL takes the blend mode from the texture when there is one, and otherwise from the
      // renderer.
      SDL_SetRenderDrawBlendMode(_renderer, premultipliedMode(quad.blend));
    }
    const SDL_Rect clip = toSdlRect(quad.clip);
    SDL_RenderSetClipRect(_renderer, isCut(quad) ? &clip : nullptr);
    drawQuad(_renderer, texture, quad);
  }
  // The clip stays with the renderer, and would cut whatever is drawn next.
  SDL_RenderSetClipRect(_renderer, nullptr);
}

SDL_Texture* GpuPainter::textureOf(const std::shared_ptr<const Bitmap>& pixels) {
  const auto [entry, isNew] = _uploads.try_emplace(pixels.get(), Upload{pixels});
  if (!isNew) return entry->second.texture.get();

  SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           pixels->width(), pixels->height());
  if (!texture) {
    base::log::error("A picture of {} x {} cannot be shown: {}", pixels->width(), pixels->height(),
                     SDL_GetError());
    // The entry stays, with no texture, so the error is logged once for a bitmap and not at every
    // frame.
    return nullptr;
  }
  entry->second.texture.reset(texture, SDL_DestroyTexture);
  SDL_UpdateTexture(texture, nullptr, pixels->row(0), pixels->pitch());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Rect toSdlRect(const Rect& pixels) {
  // Fractions are dropped, so the rectangle should already lie on whole pixels.
  return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
          static_cast<int>(pixels.height)};
}

}  // namespace engine
