#pragma once

#include "base/Files.h"
#include "schema/AllConfig.h"
#include "support/base/Folders.h"

namespace fuzz {

// The packed tables, loaded once for the targets that read through them.
inline void loadPackedTables() {
  static const base::Files files(support::contentFolder());
  static schema::AllConfig tables;
  static const bool loaded =
      (tables.init(files, "config", "all_config_data.data", "mapping_id_data.data"), true);
  (void)loaded;
}

}  // namespace fuzz
