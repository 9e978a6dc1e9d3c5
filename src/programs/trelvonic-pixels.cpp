// Part of the build: decodes every picture of the packed content once and leaves its pixels beside it in a
// file that the game unpacks several times faster than it would decode the picture (engine::pixel_file).
// Only pictures newer than their file are decoded again; files whose picture is gone are removed.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PixelFile.h"

namespace {

namespace fs = std::filesystem;
using engine::pixel_file::besidePicture;

void write(const fs::path& file, const std::string& bytes) {
  const fs::path partial = file.string() + ".partial";
  if (!(std::ofstream(partial, std::ios::binary) << bytes))
    throw std::runtime_error("cannot write " + file.string());
  fs::rename(partial, file);
}

// Gives the pictures that it could not decode.
std::vector<std::string> makeAll(const fs::path& folder) {
  std::vector<fs::path> pending;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& path = entry.path();
    if (path.extension() == ".pixels") {
      if (std::error_code error; !fs::exists(fs::path(path).replace_extension(".png"), error))
        fs::remove(path);
    } else if (path.extension() == ".png" && !engine::pixel_file::freshFor(path)) {
      pending.push_back(path);
    }
  }
  std::atomic<size_t> next = 0;
  std::mutex failedMutex;
  std::vector<std::string> failed;
  const auto work = [&] {
    for (size_t index; (index = next++) < pending.size();) {
      const fs::path& picture = pending[index];
      const auto pixels = engine::Bitmap::decode(base::readFile(picture));
      if (!pixels || pixels->isEmpty()) {
        const std::lock_guard lock(failedMutex);
        failed.push_back(picture.string());
        continue;
      }
      write(besidePicture(picture),
            engine::pixel_file::make(*pixels, engine::pixel_file::rowsPerBand(pixels->width())));
    }
  };
  // As many as the build's own jobs, which it shares the machine with.
  const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 3);
  std::vector<std::jthread> threads;
  for (int i = 0; i < count; ++i) threads.emplace_back(work);
  threads.clear();
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::invalid_argument("give the packed content's folder");
    const auto failed = makeAll(fs::path(argv[1]) / "img");
    for (const auto& picture : failed)
      fmt::print(stderr, "trelvonic-pixels: {}: is not a picture\n", picture);
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "trelvonic-pixels: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
