// A bitmap font, as the data folder may hold one in place of a packed one: the reader refuses it with a line
// in the log, or a label of every kind of character is laid out and drawn with it.
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFonts.h"
#include "engine/text/BitmapLabel.h"
#include "fuzz/OneInput.h"
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "support/driver/Stage.h"

namespace fs = std::filesystem;

namespace {

support::Stage* stage = nullptr;

}  // namespace

TRELVONIC_FUZZ_TARGET("bitmap-fonts") {
  static const fs::path folder = fuzz::updateFolderWith("img/home", "home_number");
  fuzz::writeScratch("update/img/fuzzed/fuzzed.fnt", input);

  base::Files files(support::contentFolder(), folder);
  files.addSearchPath("img");
  // A reader of its own, which has read no font yet.
  const fuzz::OneInput run;
  auto* label = stage->scene().add<engine::BitmapLabel>("0123456789 +-:/%万亿x", "img/fuzzed/fuzzed.fnt");
  label->setPosition(48, 48);
  stage->advance(0.05);
  engine::Director::Instance().snapshot();
  stage->scene().removeAllChildren();
  engine::Director::Instance().step(0);
}

// Never destroyed at exit, when the test framework that its driver reports to has gone.
TRELVONIC_FUZZ_PREPARE("bitmap-fonts") { stage = new support::Stage({96, 96}); }
