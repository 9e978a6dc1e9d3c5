#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Quad.h"

// Paints without a graphics card. SDL's own software renderer neither smooths what it turns nor blends
// premultiplied pixels, so pixman composes the frame and SDL only shows it.
namespace engine {

Bitmap paintInSoftware(const DrawList& quads, Size pixels, Color background);
// Paints one area of a frame afresh and leaves the rest.
void repaintInSoftware(Bitmap& frame, const DrawList& quads, const Rect& area, Color background);
// Frees the copies kept to repaint quickly, such as pictures resampled at the size they are shown. Called
// when a screen is left.
void freePaintersCopies();

}  // namespace engine
