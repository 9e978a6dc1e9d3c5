#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// Decoded pictures as the build leaves them beside their PNG files: premultiplied pixels, squeezed
// losslessly in bands of rows that several threads unpack side by side. Bringing a picture in from there
// costs a fraction of decoding its PNG, and gives the same pixels, since the build decoded them the same
// way.
namespace pixel_file {

// Where a band's bytes lie in the file.
struct Spot {
  size_t offset = 0;
  size_t size = 0;
};

// What shows of an area of the pixels (`Bitmap::visibleBounds`) and the part that is wholly opaque
// (`Bitmap::opaqueCore`), as the build measured them for the whole picture and for each frame of its sheets.
struct Measured {
  Rect area;
  Rect visible;
  Rect opaque;
};

struct Head {
  int width = 0;
  int height = 0;
  int rowsPerBand = 0;
  std::vector<Spot> bands;
  std::vector<Measured> measured;
};

// About a megabyte each, so that one large picture is unpacked by several threads.
int rowsPerBand(int width);
// "img/hall.png" -> "img/hall.pixels".
std::filesystem::path besidePicture(const std::filesystem::path& picture);
// The file beside the picture, unless it is missing or older than the picture, which was then replaced
// after the build.
std::optional<std::filesystem::path> freshFor(const std::filesystem::path& picture);
// The pixels in bands of that many rows, with what shows of those areas and what is opaque, each area within
// the pixels.
std::string make(const Bitmap& pixels, int rowsPerBand, const std::vector<Rect>& areas = {});
// The size that a PNG file's head gives; nothing for a file that is no PNG.
std::optional<Size> pngSize(const std::filesystem::path& picture);
// Nothing when the file is missing, of another kind, or shorter than its bands need.
std::optional<Head> readHead(const std::filesystem::path& file);
// Nothing when the file no longer holds it.
std::optional<std::string> readBand(const std::filesystem::path& file, Spot spot);

}  // namespace pixel_file
}  // namespace engine
