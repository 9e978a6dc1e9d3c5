// A picture's file of decoded pixels, as the build leaves it beside the PNG and a damaged disk or an update
// may leave it: the picture comes in with the PNG's size whatever the file holds.
#include "base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "fuzz/Content.h"
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "support/driver/Stage.h"

namespace fs = std::filesystem;

namespace {

const support::Stage* stage = nullptr;

}  // namespace

TRELVONIC_FUZZ_TARGET("pixel-files") {
  // Stands in for the stage's record of the log, which would keep every line of the whole run, and so the
  // fuzzer would find memory that grows from input to input and stop looking for leaks.
  const base::log::Listener quiet([](base::log::Level, std::string_view) {});
  static const fs::path picture = [] {
    const auto copy = fuzz::scratchFolder() / "update/fuzzed.png";
    fs::create_directories(copy.parent_path());
    fs::copy_file(support::contentFolder() / "img/common/tip-arrow.png", copy,
                  fs::copy_options::overwrite_existing);
    return copy;
  }();
  const auto pixels = fuzz::writeScratch("update/fuzzed.pixels", input);
  fs::last_write_time(pixels, fs::last_write_time(picture) + std::chrono::seconds(1));
  const base::Files files(support::contentFolder(), picture.parent_path());

  // A cache of its own, which has read no picture yet.
  engine::TextureCache cache;
  const auto texture = cache.load("fuzzed.png");
  if (!texture) fuzz::fail("the picture itself was not read");
  const auto& bitmap = texture->pixels();
  if (!bitmap || bitmap->width() != static_cast<int>(texture->size().width) ||
      bitmap->height() != static_cast<int>(texture->size().height)) {
    fuzz::fail("the pixels are not of the picture's size");
  }
  engine::Texture::settleBackgroundWork();
}

// The engine that a picture needs, built before the first input. Never destroyed at exit, when the test
// framework that its driver reports to has gone.
TRELVONIC_FUZZ_PREPARE("pixel-files") { stage = new support::Stage; }

// The small ones: the fuzzer works on small inputs.
TRELVONIC_FUZZ_SEEDS("pixel-files") {
  constexpr uintmax_t kLargest = 8 << 10;
  return fuzz::packedFiles("img", ".pixels", kLargest);
}
