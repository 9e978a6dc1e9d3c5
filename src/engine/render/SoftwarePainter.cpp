#include "engine/render/SoftwarePainter.h"

#include <pixman.h>

#include <cmath>

namespace engine {
namespace {

struct Unref {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, Unref>;

// A rectangle of whole pixels.
struct Box {
  explicit Box(const Rect& area)
      : x(static_cast<int>(area.x)),
        y(static_cast<int>(area.y)),
        width(static_cast<int>(area.width)),
        height(static_cast<int>(area.height)) {}
  int x, y, width, height;
};

pixman_fixed_t fixed(float value) { return static_cast<pixman_fixed_t>(std::lround(value * pixman_fixed_1)); }

Image viewOf(const Bitmap& bitmap, const Box& area) {
  return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, area.width, area.height,
                                        const_cast<uint32_t*>(bitmap.row(area.y)) + area.x, bitmap.pitch()));
}

Image solid(Color color) {
  const Color c = color.premultiplied();
  const auto wide = [](uint8_t channel) { return static_cast<uint16_t>(channel * 0x101); };
  const pixman_color_t value{wide(c.r), wide(c.g), wide(c.b), wide(c.a)};
  return Image(pixman_image_create_solid_fill(&value));
}

// Every image here has its origin at the corner of the box being painted.
void compose(pixman_op_t op, const Image& source, const Image& mask, const Image& target) {
  pixman_image_composite32(op, source.get(), mask.get(), target.get(), 0, 0, 0, 0, 0, 0,
                           pixman_image_get_width(target.get()), pixman_image_get_height(target.get()));
}

// The quad's picture as it lies in the box. Its border is repeated outward, so no neighbour on a sheet bleeds
// in.
Image pictureOf(const Quad& quad, const Transform& place, const Box& box) {
  const Rect& source = quad.source;
  if (quad.isUpright() && place.a == source.width && place.d == source.height) {
    return viewOf(*quad.pixels, Box({source.x - place.tx, source.y - place.ty, box.width, box.height}));
  }
  Image picture = viewOf(*quad.pixels, Box(source));
  const Transform t = Transform::scaling(source.width, source.height) * place.inverse();
  const pixman_transform_t toSource{
      {{fixed(t.a), fixed(t.c), fixed(t.tx)}, {fixed(t.b), fixed(t.d), fixed(t.ty)}, {0, 0, pixman_fixed_1}}};
  pixman_image_set_transform(picture.get(), &toSource);
  pixman_image_set_filter(picture.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_set_repeat(picture.get(), PIXMAN_REPEAT_PAD);
  return picture;
}

Image tinted(const Image& picture, Color color, const Box& box) {
  Image result(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, box.width, box.height, nullptr, 0));
  const Image tint = solid(color);
  pixman_image_set_component_alpha(tint.get(), true);
  compose(PIXMAN_OP_SRC, picture, tint, result);
  return result;
}

// How much of each pixel a turned quad covers; all or nothing for a tile.
Image coverageOf(const Quad& quad, const Transform& place, const Box& box) {
  const auto corner = [&](int u, int v) {
    const Vec2 point = place.apply({u, v});
    return pixman_point_fixed_t{fixed(point.x), fixed(point.y)};
  };
  const pixman_triangle_t halves[] = {{corner(0, 0), corner(1, 0), corner(1, 1)},
                                      {corner(0, 0), corner(1, 1), corner(0, 1)}};
  Image coverage(
      pixman_image_create_bits(quad.tiled ? PIXMAN_a1 : PIXMAN_a8, box.width, box.height, nullptr, 0));
  pixman_add_triangles(coverage.get(), 0, 0, 2, halves);
  return coverage;
}

void paint(Bitmap& frame, const Quad& quad, const Box& box) {
  const Transform place = Transform::translation({-box.x, -box.y}) * quad.place;
  Image source = quad.pixels ? pictureOf(quad, place, box) : solid(quad.color);
  Image mask = quad.isUpright() ? nullptr : coverageOf(quad, place, box);
  if (quad.pixels && quad.color != colors::kWhite) {
    const bool onlyFades = quad.color.withAlpha(255) == colors::kWhite;
    if (onlyFades && !mask) {
      mask = solid(quad.color);
    } else {
      source = tinted(source, quad.color, box);
    }
  }
  compose(quad.blend == Blend::Add ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, source, mask, viewOf(frame, box));
}

}  // namespace

Bitmap paintInSoftware(const DrawList& quads, Size pixels, Color background) {
  Bitmap frame(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  repaintInSoftware(frame, quads, frame.bounds(), background);
  return frame;
}

void repaintInSoftware(Bitmap& frame, const DrawList& quads, const Rect& area, Color background) {
  const Rect inside = area.intersection(frame.bounds());
  if (inside.isEmpty()) return;
  compose(PIXMAN_OP_SRC, solid(background), nullptr, viewOf(frame, Box(inside)));
  for (const Quad& quad : quads) {
    if (const Rect part = quad.clip.intersection(inside); !part.isEmpty()) paint(frame, quad, Box(part));
  }
}

}  // namespace engine
