// The grid of a picture's close-up tiles, as the data folder may hold one in place of a packed one: the
// picture refuses it with a line in the log, or the camera closes in on the picture and its tiles are read.
#include "base/Log.h"
#include "engine/draw/CloseUpTiles.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "support/driver/Stage.h"

namespace fs = std::filesystem;

namespace {

constexpr char kPicture[] = "img/battlefield/ground_hills";
constexpr float kCloseUp = 3;

support::Stage* stage = nullptr;

}  // namespace

TRELVONIC_FUZZ_TARGET("close-up-tiles") {
  static const fs::path folder = [] {
    // The picture and its tiles as the build draws them, under a name of the update's own.
    const auto update = fuzz::scratchFolder() / "update";
    const auto packed = support::contentFolder() / kPicture;
    fs::create_directories(update / "img/fuzzed@zoom");
    for (const char* end : {".png", ".pixels"}) {
      if (fs::exists(packed.string() + end))
        fs::copy_file(packed.string() + end, update / (std::string("img/fuzzed") + end),
                      fs::copy_options::overwrite_existing);
    }
    for (const auto& tile : fs::directory_iterator(packed.string() + "@zoom")) {
      if (tile.path().filename() != "tiles.txt")
        fs::copy_file(tile.path(), update / "img/fuzzed@zoom" / tile.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
    return update;
  }();
  fuzz::writeScratch("update/img/fuzzed@zoom/tiles.txt", input);

  base::Files files(support::contentFolder(), folder);
  // Stands in for the stage's record of the log, which would keep every line of the whole run.
  const base::log::Listener quiet([](base::log::Level, std::string_view) {});
  // One cache for the run, as the game has: the picture is read once, and only its tiles come and go.
  static engine::TextureCache textures;
  auto* picture = stage->scene().add<engine::Sprite>("img/fuzzed.png");
  if (auto* tiles = engine::CloseUpTiles::over(*picture, "img/fuzzed.png")) {
    picture->setScale(kCloseUp);
    tiles->load(picture->localBounds());
    for (int frame = 0; frame < 3; ++frame) stage->advance(1.0 / 30);
    engine::Director::Instance().snapshot();
    tiles->release();
  }
  stage->scene().removeAllChildren();
  // Removed nodes, and the pictures that they hold, go at the end of a frame.
  stage->advance(1.0 / 30);
  engine::Texture::settleBackgroundWork();
}

// Never destroyed at exit, when the test framework that its driver reports to has gone.
TRELVONIC_FUZZ_PREPARE("close-up-tiles") { stage = new support::Stage({96, 96}); }
