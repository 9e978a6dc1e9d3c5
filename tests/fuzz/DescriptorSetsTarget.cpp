// A descriptor set of the tables, as the data folder may hold one in place of a packed one: the loader
// refuses it by naming the file, or registers its types, and the packed tables decode against them.
#include "base/Files.h"
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "schema/DescriptorLoader.h"
#include "support/base/Folders.h"

namespace fs = std::filesystem;

namespace {

constexpr char kDescriptors[] = "config/pbs/Fuzzed.pb";

}  // namespace

TRELVONIC_FUZZ_TARGET("descriptor-sets") {
  static const std::string tables = [] {
    const base::Files packed(support::contentFolder());
    return packed.read("config/datas/all_config_data.data");
  }();
  fuzz::writeScratch(std::string("update/") + kDescriptors, input);
  const base::Files files(support::contentFolder(), fuzz::scratchFolder() / "update");
  // A loader of its own, whose pool holds only the types compiled in.
  schema::DescriptorLoader loader(files);
  try {
    loader.load(kDescriptors);
  } catch (const base::FileError&) {
    return;
  }
  // Whatever types it named, a message of them decodes or is refused.
  for (const char* type : {"Trelvonic.Config.GameConfig", "Trelvonic.Fuzzed", "Fuzzed"}) {
    if (const auto message = loader.decode(type, std::string_view(tables).substr(0, 4096))) {
      (void)message->ByteSizeLong();
    }
  }
}
