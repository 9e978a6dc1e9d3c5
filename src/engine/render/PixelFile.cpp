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
// number of opaque insets and each as the left, top, width and height of its area and the inset plus one (0
// for none), then the bands. Numbers are four bytes, lowest first.
constexpr std::string_view kMagic = "TRPX";
constexpr uint32_t kVersion = 3;
constexpr size_t kInsetNumbers = 5;
// More than any sheet has frames.
constexpr uint32_t kMostInsets = 1 << 16;
constexpr size_t kNumber = sizeof(uint32_t);
constexpr size_t kHeadBytes = kMagic.size() + 5 * kNumber;
// Building is done once for many launches. Bytes that repeat nothing are kept as they are, not squeezed by
// their frequencies: at this level that makes the files no larger, and unpacking them a fifth faster.
constexpr int kLevel = 7;

void put(std::string& bytes, uint32_t number) {
  for (size_t shift = 0; shift < 8 * kNumber; shift += 8) bytes += static_cast<char>(number >> shift & 0xff);
}

uint32_t numberAt(std::string_view bytes, size_t at) {
  uint32_t number = 0;
  for (size_t index = kNumber; index-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[at + index]);
  return number;
}

bool read(std::ifstream& file, size_t offset, std::string& bytes) {
  return static_cast<bool>(
      file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes)));
}

}  // namespace

int rowsPerBand(int width) {
  constexpr int kBandBytes = 1 << 20;
  return std::max(1, kBandBytes / static_cast<int>(sizeof(uint32_t)) / std::max(width, 1));
}

std::filesystem::path besidePicture(const std::filesystem::path& picture) {
  return std::filesystem::path(picture).replace_extension(".pixels");
}

std::optional<std::filesystem::path> freshFor(const std::filesystem::path& picture) {
  std::error_code error;
  const std::filesystem::path file = besidePicture(picture);
  const auto made = std::filesystem::last_write_time(file, error);
  if (error || made < std::filesystem::last_write_time(picture, error) || error) return std::nullopt;
  return file;
}

std::string make(const Bitmap& pixels, int rowsPerBand, const std::vector<Rect>& areas) {
  if (pixels.isEmpty() || rowsPerBand <= 0 || areas.size() > kMostInsets) return {};
  if (!std::ranges::all_of(areas, [&](const Rect& area) { return pixels.bounds().contains(area); }))
    return {};
  const int bands = (pixels.height() + rowsPerBand - 1) / rowsPerBand;
  std::string bytes(kMagic);
  for (const int number : {static_cast<int>(kVersion), pixels.width(), pixels.height(), rowsPerBand, bands})
    put(bytes, static_cast<uint32_t>(number));
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  if (!context || ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kLevel)) ||
      ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_literalCompressionMode, ZSTD_ps_disable)))
    return {};
  std::vector<std::string> packed;
  for (int top = 0; top < pixels.height(); top += rowsPerBand) {
    const int rows = std::min(rowsPerBand, pixels.height() - top);
    const size_t size = static_cast<size_t>(rows) * pixels.pitch();
    std::string band(ZSTD_compressBound(size), '\0');
    const size_t used = ZSTD_compress2(context.get(), band.data(), band.size(), pixels.row(top), size);
    if (ZSTD_isError(used)) return {};
    band.resize(used);
    put(bytes, static_cast<uint32_t>(used));
    packed.push_back(std::move(band));
  }
  put(bytes, static_cast<uint32_t>(areas.size()));
  for (const Rect& area : areas) {
    for (const float side : {area.x, area.y, area.width, area.height})
      put(bytes, static_cast<uint32_t>(side));
    const auto inset = pixels.opaqueInset(area);
    put(bytes, inset ? static_cast<uint32_t>(*inset) + 1 : 0);
  }
  for (const std::string& band : packed) bytes += band;
  return bytes;
}

std::optional<Head> readHead(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  std::string bytes(kHeadBytes, '\0');
  if (!file) return std::nullopt;
  const auto fileSize = static_cast<size_t>(file.tellg());
  if (!read(file, 0, bytes) || !bytes.starts_with(kMagic) || numberAt(bytes, 4) != kVersion)
    return std::nullopt;
  Head head{static_cast<int>(numberAt(bytes, 8)), static_cast<int>(numberAt(bytes, 12)),
            static_cast<int>(numberAt(bytes, 16))};
  const auto bands = static_cast<int>(numberAt(bytes, 20));
  constexpr int kMaxSide = 1 << 15;
  if (head.width <= 0 || head.height <= 0 || head.width > kMaxSide || head.height > kMaxSide ||
      head.rowsPerBand <= 0 || bands != (head.height + head.rowsPerBand - 1) / head.rowsPerBand)
    return std::nullopt;
  std::string sizes(kNumber * bands, '\0');
  if (!read(file, kHeadBytes, sizes)) return std::nullopt;
  size_t offset = kHeadBytes + sizes.size();
  std::string count(kNumber, '\0');
  if (!read(file, offset, count) || numberAt(count, 0) > kMostInsets) return std::nullopt;
  std::string insets(kInsetNumbers * kNumber * numberAt(count, 0), '\0');
  if (!read(file, offset + kNumber, insets)) return std::nullopt;
  for (size_t at = 0; at < insets.size(); at += kInsetNumbers * kNumber) {
    const auto number = [&](size_t index) { return numberAt(insets, at + index * kNumber); };
    const Rect area(static_cast<float>(number(0)), static_cast<float>(number(1)),
                    static_cast<float>(number(2)), static_cast<float>(number(3)));
    if (!Rect(0, 0, static_cast<float>(head.width), static_cast<float>(head.height)).contains(area))
      return std::nullopt;
    head.insets.push_back(
        {area, number(4) == 0 ? std::nullopt : std::optional(static_cast<int>(number(4)) - 1)});
  }
  offset += count.size() + insets.size();
  for (int band = 0; band < bands; ++band) {
    head.bands.push_back({offset, numberAt(sizes, kNumber * band)});
    offset += head.bands.back().size;
  }
  if (offset != fileSize) return std::nullopt;
  return head;
}

std::optional<Size> pngSize(const std::filesystem::path& picture) {
  constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  std::string head(kPngStart.size() + 2 * kNumber, '\0');
  if (!std::ifstream(picture, std::ios::binary).read(head.data(), std::ssize(head)) ||
      !head.starts_with(kPngStart)) {
    return std::nullopt;
  }
  const auto bigEndianAt = [&](size_t start) {
    uint32_t number = 0;
    for (const char byte : head.substr(start, kNumber)) number = number << 8 | static_cast<uint8_t>(byte);
    return static_cast<float>(number);
  };
  return Size(bigEndianAt(kPngStart.size()), bigEndianAt(kPngStart.size() + kNumber));
}

std::optional<std::string> readBand(const std::filesystem::path& path, Spot spot) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes(spot.size, '\0');
  if (!file || !read(file, spot.offset, bytes)) return std::nullopt;
  return bytes;
}

}  // namespace engine::pixel_file
