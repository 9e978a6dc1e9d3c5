// Part of the build: decodes every picture of the packed content once and leaves its pixels beside it in a
// file that the game unpacks several times faster than it would decode the picture (engine::pixel_file),
// with the shapes of the whole picture and of each frame that its sheets cut from it (what shows of them and
// their opaque parts), which the game would otherwise measure on the first frames that draw them. Only
// pictures newer than their file, or whose sheets are, or whose file is of an older kind, are decoded again,
// and a file that would come out the same is left as it was; files whose picture is gone are removed. Given
// a stamp, it lists the files that it read and wrote beside the stamp in Make's form, for the build, and then
// touches the stamp.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <pugixml.hpp>
#include <thread>
#include <vector>

#include "base/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PixelFile.h"
#include "engine/render/Texture.h"

namespace {

namespace fs = std::filesystem;
using engine::Rect;
using engine::pixel_file::besidePicture;

// The twins that the game may take in place of a picture are drawn at its size in points.
constexpr std::string_view kTwinMarks[] = {"@2x", "@zoomed", "@zoom"};

void write(const fs::path& file, const std::string& bytes) {
  std::error_code error;
  if (fs::file_size(file, error) == bytes.size() && !error && base::readFile(file) == bytes) {
    // Newer than the picture again, or the game would take the file for stale.
    fs::last_write_time(file, fs::file_time_type::clock::now());
    return;
  }
  const fs::path partial = file.string() + ".partial";
  if (!(std::ofstream(partial, std::ios::binary) << bytes))
    throw std::runtime_error("cannot write " + file.string());
  fs::rename(partial, file);
}

// The picture whose size in points a picture is drawn at: the one it is a twin of, else itself.
fs::path plainOf(const fs::path& picture) {
  const std::string stem = picture.stem().string();
  for (const std::string_view mark : kTwinMarks) {
    if (!stem.ends_with(mark)) continue;
    const fs::path plain = picture.parent_path() / (stem.substr(0, stem.size() - mark.size()) + ".png");
    if (std::error_code error; fs::exists(plain, error)) return plain;
  }
  return picture;
}

// The frames that sheets cut from a picture, in points, and when the latest of those sheets was written.
struct Frames {
  std::vector<Rect> areas;
  fs::file_time_type written = fs::file_time_type::min();
};

// By the picture that each sheet names beside it.
std::map<fs::path, Frames> sheetsIn(const fs::path& folder) {
  std::map<fs::path, Frames> sheets;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".plist") continue;
    pugi::xml_document document;
    const pugi::xml_node sheet =
        document.load_file(entry.path().c_str()) ? document.child("sheet") : pugi::xml_node();
    if (!sheet) continue;
    Frames& frames =
        sheets[(entry.path().parent_path() / sheet.attribute("image").value()).lexically_normal()];
    frames.written = std::max(frames.written, entry.last_write_time());
    for (const auto frame : sheet.children("frame")) {
      const auto number = [&](const char* name) { return frame.attribute(name).as_float(); };
      frames.areas.emplace_back(number("x"), number("y"), number("w"), number("h"));
    }
  }
  return sheets;
}

bool isCurrent(const fs::path& picture, const Frames* frames) {
  const auto file = engine::pixel_file::freshFor(picture);
  if (!file || !engine::pixel_file::readHead(*file)) return false;
  std::error_code error;
  return !frames || fs::last_write_time(*file, error) >= frames->written;
}

// The areas of the pixels that the game draws whole: the picture and the frames of its sheets.
std::vector<Rect> drawnAreas(const engine::Bitmap& pixels, const fs::path& plain, const Frames* frames) {
  std::vector<Rect> areas = {pixels.bounds()};
  const auto points = engine::pixel_file::pngSize(plain);
  if (frames && points) {
    for (const Rect& frame : frames->areas) {
      const Rect area = engine::Texture::pixelAreaOf(frame, *points, pixels.bounds());
      if (!area.isEmpty() && std::ranges::find(areas, area) == areas.end()) areas.push_back(area);
    }
  }
  return areas;
}

// Gives the pictures that it could not decode.
std::vector<std::string> makeAll(const fs::path& folder) {
  const auto sheets = sheetsIn(folder);
  const auto framesOf = [&](const fs::path& plain) -> const Frames* {
    const auto found = sheets.find(plain.lexically_normal());
    return found == sheets.end() ? nullptr : &found->second;
  };
  std::vector<fs::path> pending;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& path = entry.path();
    if (path.extension() == ".pixels") {
      if (std::error_code error; !fs::exists(fs::path(path).replace_extension(".png"), error))
        fs::remove(path);
    } else if (path.extension() == ".png" && !isCurrent(path, framesOf(plainOf(path)))) {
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
      const fs::path plain = plainOf(picture);
      write(besidePicture(picture),
            engine::pixel_file::make(*pixels, engine::pixel_file::rowsPerBand(pixels->width()),
                                     drawnAreas(*pixels, plain, framesOf(plain))));
    }
  };
  // As many as the build's own jobs, which it shares the machine with.
  const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 3);
  std::vector<std::jthread> threads;
  for (int i = 0; i < count; ++i) threads.emplace_back(work);
  threads.clear();
  return failed;
}

// A path as Make's rules write it.
std::string escaped(const fs::path& path) {
  std::string text;
  for (const char letter : path.string()) {
    if (letter == '$') text += '$';
    if (letter == ' ' || letter == '#') text += '\\';
    text += letter;
  }
  return text;
}

// Lists every picture, sheet and pixel file, so that the build runs this again once one of them changes or
// goes, and touches the stamp that the list is for.
void noteRun(const fs::path& folder, const fs::path& stamp) {
  std::string rule = escaped(stamp) + ":";
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& extension = entry.path().extension();
    if (extension == ".png" || extension == ".plist" || extension == ".pixels")
      rule += " \\\n  " + escaped(entry.path());
  }
  write(stamp.string() + ".d", rule + "\n");
  if (!std::ofstream(stamp, std::ios::app)) throw std::runtime_error("cannot write " + stamp.string());
  fs::last_write_time(stamp, fs::file_time_type::clock::now());
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 2 && argc != 3) throw std::invalid_argument("give the packed content's folder, and a stamp");
    const fs::path folder = fs::path(argv[1]) / "img";
    const auto failed = makeAll(folder);
    for (const auto& picture : failed)
      fmt::print(stderr, "trelvonic-pixels: {}: is not a picture\n", picture);
    if (!failed.empty()) return EXIT_FAILURE;
    if (argc == 3) noteRun(folder, argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "trelvonic-pixels: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
