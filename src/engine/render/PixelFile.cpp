/*
 * Packs decoded pixels into bands of rows with zstd, and reads such files back piece by piece.
 * `make` gives the bytes of a whole file; `readHead` checks everything ahead of the bands and
 * works out where each one lies, and `readBand` fetches one of them, still packed. No band needs
 * another to be unpacked. `make` and `readHead` must agree on the order of the numbers, so a
 * change of layout needs a new `kVersion`.
 */
#include "engine/render/PixelFile.h"

// For keeping the literals of a band as they are.
#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace engine::pixel_file {
namespace {

// The magic, then the version, width, height, rows to a band and bands, then each band's size, then the
// number of measured areas and each as three rectangles, of the area, of what shows of it and of its opaque
// core, each as left, top, width and height (all 0 when empty), then the bands. Numbers are four bytes,
// lowest first.
constexpr std::string_view kMagic = "TRPX";
constexpr uint32_t kVersion = 5;
constexpr size_t kMeasuredNumbers = 12;
// More than any sheet has frames.
constexpr uint32_t kMostMeasured = 1 << 16;
constexpr size_t kNumber = sizeof(uint32_t);
// 4 + 5 * 4 = 24 bytes, after which the band sizes begin.
constexpr size_t kHeadBytes = kMagic.size() + 5 * kNumber;
// Building is done once for many launches. Bytes that repeat nothing are kept as they are, not squeezed by
// their frequencies: at this level that makes the files no larger, and unpacking them a fifth faster.
constexpr int kLevel = 7;

void put(std::string& bytes, uint32_t number) {
  // 300 is 0x12c, and is written as the bytes 2c 01 00 00.
  for (size_t shift = 0; shift < 8 * kNumber; shift += 8) bytes += static_cast<char>(number >> shift & 0xff);
}

uint32_t numberAt(std::string_view bytes, size_t at) {
  uint32_t number = 0;
  // Goes from the highest byte down. Without the cast to unsigned, a byte above 0x7f could turn
  // negative and spoil the bits above it.
  for (size_t index = kNumber; index-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[at + index]);
  return number;
}

bool read(std::ifstream& file, size_t offset, std::string& bytes) {
  // The size of `bytes` says how much to read; a file that ends sooner gives false.
  return static_cast<bool>(
      file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes)));
}

}  // namespace

int rowsPerBand(int width) {
  constexpr int kBandBytes = 1 << 20;
  // A megabyte holds 262144 pixels, so a width of 1000 gives 262 rows. The limits keep a width of
  // 0 from dividing by zero, and give a very wide picture one row at least.
  return std::max(1, kBandBytes / static_cast<int>(sizeof(uint32_t)) / std::max(width, 1));
}

std::filesystem::path besidePicture(const std::filesystem::path& picture) {
  return std::filesystem::path(picture).replace_extension(".pixels");
}

std::optional<std::filesystem::path> freshFor(const std::filesystem::path& picture) {
  std::error_code error;
  const std::filesystem::path file = besidePicture(picture);
  const auto made = std::filesystem::last_write_time(file, error);
  // Equal times count as fresh. The error is asked for again because the second call may fail too.
  if (error || made < std::filesystem::last_write_time(picture, error) || error) return std::nullopt;
  return file;
}

std::string make(const Bitmap& pixels, int rowsPerBand, const std::vector<Rect>& areas) {
  if (pixels.isEmpty() || rowsPerBand <= 0 || areas.size() > kMostMeasured) return {};
  // `readHead` turns down a file with an area outside the picture, so none is written.
  if (!std::ranges::all_of(areas, [&](const Rect& area) { return pixels.bounds().contains(area); }))
    return {};
  // Rounded up: 600 rows in bands of 262 make 3 bands, the last of 76 rows.
  const int bands = (pixels.height() + rowsPerBand - 1) / rowsPerBand;
  std::string bytes(kMagic);
  for (const int number : {static_cast<int>(kVersion), pixels.width(), pixels.height(), rowsPerBand, bands})
    put(bytes, static_cast<uint32_t>(number));
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  if (!context || ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kLevel)) ||
      ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_literalCompressionMode, ZSTD_ps_disable)))
    return {};
  // The bands wait here, since their sizes and the measured areas come before them in the file.
  std::vector<std::string> packed;
  for (int top = 0; top < pixels.height(); top += rowsPerBand) {
    const int rows = std::min(rowsPerBand, pixels.height() - top);
    const size_t size = static_cast<size_t>(rows) * pixels.pitch();
    // Room for the worst case, cut down below to what was used.
    std::string band(ZSTD_compressBound(size), '\0');
    const size_t used = ZSTD_compress2(context.get(), band.data(), band.size(), pixels.row(top), size);
    if (ZSTD_isError(used)) return {};
    band.resize(used);
    put(bytes, static_cast<uint32_t>(used));
    packed.push_back(std::move(band));
  }
  put(bytes, static_cast<uint32_t>(areas.size()));
  for (const Rect& area : areas) {
    for (Rect side : {area, pixels.visibleBounds(area), pixels.opaqueCore(area)}) {
      // An empty rectangle may still have a position; `readHead` knows an empty part by its being
      // all zeros.
      if (side.isEmpty()) side = {};
      for (const float number : {side.x, side.y, side.width, side.height})
        put(bytes, static_cast<uint32_t>(number));
    }
  }
  for (const std::string& band : packed) bytes += band;
  return bytes;
}

std::optional<Head> readHead(const std::filesystem::path& path) {
  // Opened at its end, so that `tellg` gives the size of the file.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  std::string bytes(kHeadBytes, '\0');
  if (!file) return std::nullopt;
  const auto fileSize = static_cast<size_t>(file.tellg());
  if (!read(file, 0, bytes) || !bytes.starts_with(kMagic) || numberAt(bytes, 4) != kVersion)
    return std::nullopt;
  // A number too large for an int turns negative here and is turned down below.
  Head head{static_cast<int>(numberAt(bytes, 8)), static_cast<int>(numberAt(bytes, 12)),
            static_cast<int>(numberAt(bytes, 16))};
  const auto bands = static_cast<int>(numberAt(bytes, 20));
  constexpr int kMaxSide = 1 << 15;
  // The limit on the sides also limits the bands to 32768, and so the memory taken for their
  // sizes. The sum is done in 64 bits, as a huge `rowsPerBand` would overflow an int.
  if (head.width <= 0 || head.height <= 0 || head.width > kMaxSide || head.height > kMaxSide ||
      head.rowsPerBand <= 0 || bands != (int64_t{head.height} + head.rowsPerBand - 1) / head.rowsPerBand)
    return std::nullopt;
  std::string sizes(kNumber * bands, '\0');
  if (!read(file, kHeadBytes, sizes)) return std::nullopt;
  size_t offset = kHeadBytes + sizes.size();
  std::string count(kNumber, '\0');
  // Checked before the count decides how much memory to take: at most 65536 * 48 bytes, or 3 MB.
  if (!read(file, offset, count) || numberAt(count, 0) > kMostMeasured) return std::nullopt;
  std::string measured(kMeasuredNumbers * kNumber * numberAt(count, 0), '\0');
  if (!read(file, offset + kNumber, measured)) return std::nullopt;
  const Rect all(0, 0, static_cast<float>(head.width), static_cast<float>(head.height));
  for (size_t at = 0; at < measured.size(); at += kMeasuredNumbers * kNumber) {
    const auto rect = [&](size_t index) {
      const auto number = [&](size_t side) {
        // The top of the opaque core is number 4 * 2 + 1 = 9 of its area, 36 bytes in.
        return static_cast<float>(numberAt(measured, at + (4 * index + side) * kNumber));
      };
      return Rect(number(0), number(1), number(2), number(3));
    };
    const Measured area{rect(0), rect(1), rect(2)};
    // What shows and what is opaque lie within the area, unless there is none of them.
    const auto isWithin = [&](const Rect& part) { return part == Rect() || area.area.contains(part); };
    if (!all.contains(area.area) || !isWithin(area.visible) || !isWithin(area.opaque)) return std::nullopt;
    head.measured.push_back(area);
  }
  offset += count.size() + measured.size();
  for (int band = 0; band < bands; ++band) {
    // Only sizes are stored; each band starts where the one before it ends.
    head.bands.push_back({offset, numberAt(sizes, kNumber * band)});
    offset += head.bands.back().size;
  }
  // The last band must end exactly at the end of the file, so one cut short or with bytes to spare
  // is turned down.
  if (offset != fileSize) return std::nullopt;
  return head;
}

std::optional<Size> pngSize(const std::filesystem::path& picture) {
  // The signature, then the length and name of the IHDR chunk, which comes first in a PNG and
  // starts with width and height. The length is given because the text holds zero bytes, where it
  // would otherwise end.
  constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  std::string head(kPngStart.size() + 2 * kNumber, '\0');
  if (!std::ifstream(picture, std::ios::binary).read(head.data(), std::ssize(head)) ||
      !head.starts_with(kPngStart)) {
    return std::nullopt;
  }
  const auto bigEndianAt = [&](size_t start) {
    uint32_t number = 0;
    // PNG puts the highest byte first, unlike `numberAt`: 00 00 01 2c is 300.
    for (const char byte : head.substr(start, kNumber)) number = number << 8 | static_cast<uint8_t>(byte);
    return static_cast<float>(number);
  };
  return Size(bigEndianAt(kPngStart.size()), bigEndianAt(kPngStart.size() + kNumber));
}

std::optional<std::string> readBand(const std::filesystem::path& path, Spot spot) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes(spot.size, '\0');
  // A spot taken from an earlier head may reach past the end of a file replaced since; the short
  // read then gives nothing.
  if (!file || !read(file, spot.offset, bytes)) return std::nullopt;
  return bytes;
}

}  // namespace engine::pixel_file
