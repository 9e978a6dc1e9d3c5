#include "engine/render/PixelFile.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "base/Files.h"

namespace engine::pixel_file {
namespace {

constexpr std::string_view kMagic = "TRPX";
constexpr uint32_t kVersion = 1;
// Four numbers after the magic and the version: width, height, rows to a band, bands.
constexpr size_t kHeadBytes = kMagic.size() + 5 * sizeof(uint32_t);
// Building is done once for many launches, and unpacking costs about the same at any level.
constexpr int kLevel = 3;

void put(std::string& bytes, uint32_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift & 0xff);
}

uint32_t numberAt(std::string_view bytes, size_t at) {
  uint32_t number = 0;
  for (int index = 3; index >= 0; --index) number = number << 8 | static_cast<uint8_t>(bytes[at + index]);
  return number;
}

std::optional<Head> headOf(std::string_view bytes) {
  if (bytes.size() < kHeadBytes || !bytes.starts_with(kMagic) || numberAt(bytes, 4) != kVersion)
    return std::nullopt;
  const Head head{static_cast<int>(numberAt(bytes, 8)), static_cast<int>(numberAt(bytes, 12)),
                  static_cast<int>(numberAt(bytes, 16)), static_cast<int>(numberAt(bytes, 20))};
  constexpr int kMaxSide = 1 << 15;
  if (head.width <= 0 || head.height <= 0 || head.width > kMaxSide || head.height > kMaxSide ||
      head.rowsPerBand <= 0 || head.bands != (head.height + head.rowsPerBand - 1) / head.rowsPerBand)
    return std::nullopt;
  return head;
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

std::string make(const Bitmap& pixels, int rowsPerBand) {
  if (pixels.isEmpty() || rowsPerBand <= 0) return {};
  const int bands = (pixels.height() + rowsPerBand - 1) / rowsPerBand;
  std::string bytes(kMagic);
  for (const int number : {static_cast<int>(kVersion), pixels.width(), pixels.height(), rowsPerBand, bands})
    put(bytes, static_cast<uint32_t>(number));
  std::vector<std::string> packed;
  for (int top = 0; top < pixels.height(); top += rowsPerBand) {
    const int rows = std::min(rowsPerBand, pixels.height() - top);
    const size_t size = static_cast<size_t>(rows) * pixels.pitch();
    std::string band(ZSTD_compressBound(size), '\0');
    const size_t used = ZSTD_compress(band.data(), band.size(), pixels.row(top), size, kLevel);
    if (ZSTD_isError(used)) return {};
    band.resize(used);
    put(bytes, static_cast<uint32_t>(used));
    packed.push_back(std::move(band));
  }
  for (const std::string& band : packed) bytes += band;
  return bytes;
}

std::optional<Head> readHead(const std::filesystem::path& file) {
  std::string head(kHeadBytes, '\0');
  if (!std::ifstream(file, std::ios::binary).read(head.data(), std::ssize(head))) return std::nullopt;
  return headOf(head);
}

std::optional<std::vector<std::string>> bandsOf(std::string_view bytes) {
  const auto head = headOf(bytes);
  if (!head) return std::nullopt;
  size_t at = kHeadBytes + sizeof(uint32_t) * head->bands;
  if (bytes.size() < at) return std::nullopt;
  std::vector<std::string> bands;
  for (int band = 0; band < head->bands; ++band) {
    const size_t size = numberAt(bytes, kHeadBytes + sizeof(uint32_t) * band);
    if (size > bytes.size() - at) return std::nullopt;
    bands.emplace_back(bytes.substr(at, size));
    at += size;
  }
  if (at != bytes.size()) return std::nullopt;
  return bands;
}

std::optional<std::vector<std::string>> readBands(const std::filesystem::path& file) {
  try {
    return bandsOf(base::readFile(file));
  } catch (const base::FileError&) {
    return std::nullopt;
  }
}

}  // namespace engine::pixel_file
