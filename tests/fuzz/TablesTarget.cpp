// The tables as an update may replace them in the writable folder: the data, the ids that index it, or the
// archive that holds the data. Loading refuses them with a clear error or gives tables that can be read.
#include <google/protobuf/message.h>

#include "base/Files.h"
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "schema/AllConfig.h"
#include "support/base/Folders.h"

TRELVONIC_FUZZ_TARGET("tables") {
  if (input.empty()) return;
  // The first byte names the file that the rest replaces.
  constexpr const char* kReplaced[] = {"all_config_data.data", "mapping_id_data.data", "all_config_data.zip"};
  const std::string replaced = kReplaced[static_cast<unsigned char>(input.front()) % std::size(kReplaced)];
  const auto folder = fuzz::scratchFolder() / "update";
  std::filesystem::remove_all(folder);
  fuzz::writeScratch("update/config/datas/" + replaced, input.substr(1));
  const base::Files files(support::contentFolder(), folder);

  schema::AllConfig tables;
  const bool isArchive = replaced.ends_with(".zip");
  try {
    tables.init(files, "config", isArchive ? "all_config_data.zip" : "all_config_data.data",
                "mapping_id_data.data");
  } catch (const base::FileError&) {
    return;
  }
  // Every row that the index names is there to be read.
#define TRELVONIC_TABLE(name, Row) \
  for (const auto& entry : tables.findTable(#name)->entries()) entry.row->ByteSizeLong();
#include "schema/Tables.inc"
#undef TRELVONIC_TABLE
}
