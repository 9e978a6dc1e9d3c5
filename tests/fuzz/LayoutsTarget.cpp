// A layout file as an update may replace one: the reader refuses it with the file and line, or builds its
// nodes, with the packed styles, pictures and sub-layouts that it names.
#include "base/Log.h"
#include "engine/layout/Layouts.h"
#include "fuzz/Content.h"
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "support/driver/Stage.h"

TRELVONIC_FUZZ_TARGET("layouts") {
  static support::Stage stage;
  // Stands in for the stage's record of the log, which would keep every line of the whole run, and so the
  // fuzzer would find memory that grows from input to input and stop looking for leaks.
  const base::log::Listener quiet([](base::log::Level, std::string_view) {});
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

TRELVONIC_FUZZ_SEEDS("layouts") { return fuzz::packedFiles("ccbi", ".ccbi"); }
