// A layout file as an update may replace one: the reader refuses it with the file and line, or builds its
// nodes, with the packed styles, pictures and sub-layouts that it names.
#include "engine/layout/Layouts.h"
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "support/driver/Stage.h"

TRELVONIC_FUZZ_TARGET("layouts") {
  static support::Stage stage;
  const auto folder = fuzz::scratchFolder() / "update";
  fuzz::writeScratch("update/ccbi/Fuzzed.ccbi", input);
  base::Files files(support::contentFolder(), folder);
  files.addSearchPath("img");
  // A reader of its own, which has parsed no file yet.
  engine::Layouts layouts;
  try {
    const auto layout = layouts.load("Fuzzed.ccbi");
    stage.scene().addChild(layout);
    stage.advance(0.1);
    layout->removeFromParent();
  } catch (const base::FileError&) {
  }
}
