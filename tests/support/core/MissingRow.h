#pragma once

#include <cstdint>
#include <string_view>

#include "schema/AllConfig.h"
#include "schema/Table.h"

namespace support {

// Takes one row out of a loaded table, as a fault in the content would leave it.
inline void dropRow(std::string_view table, int64_t id) {
  auto& rows = *schema::AllConfig::Instance().findTable(table);
  const auto kept = rows.entries();
  rows.clear();
  for (const auto& entry : kept) {
    if (entry.id != id) rows.put(entry.id, entry.row);
  }
}

}  // namespace support
