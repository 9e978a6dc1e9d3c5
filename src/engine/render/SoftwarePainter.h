#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Quad.h"

// Paints without a graphics card. SDL's own software renderer neither smooths what it turns nor blends
// premultiplied pixels, so pixman composes the frame and SDL only shows it.
namespace engine {

// Rows of 0xAARRGGBB pixels that belong to someone else, such as the window's own.
struct PixelRows {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  // Bytes to the row.
  int pitch = 0;

  static PixelRows of(Bitmap& bitmap) {
    return {bitmap.row(0), bitmap.width(), bitmap.height(), bitmap.pitch()};
  }
  Rect bounds() const { return {0, 0, width, height}; }
};

Bitmap paintInSoftware(const DrawList& quads, Size pixels, Color background);
// Paints one area of a frame afresh and leaves the rest.
void repaintInSoftware(Bitmap& frame, const DrawList& quads, const Rect& area, Color background);
void repaintInSoftware(const PixelRows& frame, const DrawList& quads, const Rect& area, Color background);
// Frees the copies kept to repaint quickly, such as pictures resampled at the size they are shown. Called
// when a screen is left.
void freePaintersCopies();
// Frees those of the copies that no frame has needed since the last call. Called now and then while a screen
// stays.
void forgetPaintersUnshownCopies();
// What the pictures resampled at the size they are shown hold.
size_t paintersCopiesBytes();

}  // namespace engine
