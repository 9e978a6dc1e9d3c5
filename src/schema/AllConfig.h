#pragma once

#include <string>

#include "base/Service.h"
#include "schema/Table.h"

namespace base {
class Files;
}

// Declares every row type, so that a header can name one without including its definition.
namespace Trelvonic::Config {
#define TRELVONIC_TABLE(name, Row) class Row;
#include "schema/Tables.inc"
#undef TRELVONIC_TABLE
}  // namespace Trelvonic::Config

namespace cfg = Trelvonic::Config;

namespace schema {

// The game's configuration tables, each under its lower-case name: `AllConfig::unit().at(id)`.
class AllConfig : public base::Service<AllConfig> {
  enum class Slot {
#define TRELVONIC_TABLE(name, Row) name,
#include "schema/Tables.inc"
#undef TRELVONIC_TABLE
  };

public:
  AllConfig();
  ~AllConfig();

  // Loads every table from below `root`. A zip archive that does not exist is replaced by the plain file of
  // the same stem. Throws base::FileError when a file is missing or broken.
  void init(const base::Files& files, const std::string& root, const std::string& dataFile,
            const std::string& mappingFile);

  const std::string& data_version() const { return _version; }

#define TRELVONIC_TABLE(name, Row) \
  static Table<cfg::Row> name() { return Table<cfg::Row>(rows(Slot::name)); }
#include "schema/Tables.inc"
#undef TRELVONIC_TABLE

  // Null for a name that is no table's. For the loader, and for tests that bring their own rows.
  RowIndex* findTable(std::string_view name);

private:
  struct Data;
  static const RowIndex& rows(Slot slot);
  int indexGroup(const std::string& groupName, const Message& mappingGroup);

  std::vector<RowIndex> _tables;
  std::unique_ptr<Data> _data;
  std::string _version;
};

}  // namespace schema
