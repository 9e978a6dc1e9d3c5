// settings.json as the game opens it at start-up: a damaged file is set aside, and what is kept afterwards
// reads back as it was written.
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "fuzz/Warnings.h"
#include "shell/store/KeyValueStore.h"

TRELVONIC_FUZZ_TARGET("settings") {
  const std::string& warning = fuzz::lastWarning();
  const auto file = fuzz::writeScratch("settings.json", input);
  {
    shell::KeyValueStore settings(file);
    settings.getInteger("user_net_prefer");
    settings.getString("user_name");
    if (settings.wasDamaged() == std::filesystem::exists(file))
      fuzz::fail("a damaged file was not set aside");
    settings.setString("fuzz_probe", "kept");
    if (!settings.flush()) fuzz::fail("the settings could not be written back: " + warning);
  }
  const shell::KeyValueStore reopened(file);
  if (reopened.wasDamaged() || reopened.getString("fuzz_probe") != "kept")
    fuzz::fail("what was written does not read back");
}
