// A layout file as an update may replace one: the reader refuses it with the file and line, or builds its
// nodes, with the packed styles, pictures and sub-layouts that it names.
#include "engine/layout/Layouts.h"
#include "fuzz/Content.h"
#include "fuzz/OneInput.h"
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "support/driver/Stage.h"

namespace {

support::Stage* stage = nullptr;

}  // namespace

TRELVONIC_FUZZ_TARGET("layouts") {
  fuzz::writeScratch("update/ccbi/Fuzzed.ccbi", input);
  base::Files files(support::contentFolder(), fuzz::scratchFolder() / "update");
  files.addSearchPath("img");
  const fuzz::OneInput run;
  // A reader of its own, which has parsed no file yet.
  engine::Layouts layouts;
  try {
    const auto layout = layouts.load("Fuzzed.ccbi");
    stage->scene().addChild(layout);
    stage->advance(0.1);
    layout->removeFromParent();
  } catch (const base::FileError&) {
  }
  // Removed nodes, and the pictures that they hold, go at the end of a frame.
  engine::Director::Instance().step(0);
}

// Never destroyed at exit, when the test framework that its driver reports to has gone.
TRELVONIC_FUZZ_PREPARE("layouts") { stage = new support::Stage; }

TRELVONIC_FUZZ_SEEDS("layouts") { return fuzz::packedFiles("ccbi", ".ccbi"); }
