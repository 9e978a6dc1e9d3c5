// The tables as an update may replace them in the writable folder: the data, the ids that index it, or the
// archive that holds the data. Loading refuses them with a clear error or gives tables that can be read.
// Whole files are large and slow to mutate, so an input may also be the rows of one table alone, which the
// target packs into data and ids that hold that table and nothing else.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <map>

#include <fmt/format.h>

#include "base/Files.h"
#include "fuzz/Content.h"
#include "fuzz/Scratch.h"
#include "fuzz/Targets.h"
#include "schema/AllConfig.h"
#include "schema/DescriptorLoader.h"
#include "support/base/Folders.h"

namespace {

namespace pb = google::protobuf;

constexpr const char* kReplaced[] = {"all_config_data.data", "mapping_id_data.data", "all_config_data.zip"};
// The first byte of an input that holds one table's rows; the next two pick the table.
constexpr unsigned char kOneTable = std::size(kReplaced);
constexpr size_t kOneTableHead = 3;

constexpr const char* kTableNames[] = {
#define TRELVONIC_TABLE(name, Row) #name,
#include "schema/Tables.inc"
#undef TRELVONIC_TABLE
};

void putVarint(std::string& bytes, uint64_t value) {
  constexpr unsigned kMore = 0x80;
  for (; value >= kMore; value >>= 7) bytes += static_cast<char>(value | kMore);
  bytes += static_cast<char>(value);
}

// A field of a message, as it is written: its tag, its length and its bytes.
std::string field(int number, std::string_view content) {
  constexpr int kLengthDelimited = 2;
  std::string bytes;
  putVarint(bytes, static_cast<uint64_t>(number) << 3 | kLengthDelimited);
  putVarint(bytes, content.size());
  bytes += content;
  return bytes;
}

// The packed data and ids, decoded once, and for each table what its input is packed into.
class Packed {
public:
  struct Table {
    std::string dataHead;  // The data's version.
    int groupField = 0;    // The data's group that holds the table.
    std::string mapping;   // The ids of this table alone.
    std::string rows;      // The packed rows, as a group that holds this table alone.
  };

  static Packed& instance() {
    static Packed packed;
    return packed;
  }

  const Table* find(std::string_view name) const {
    const auto table = _tables.find(std::string(name));
    return table == _tables.end() ? nullptr : &table->second;
  }

private:
  Packed() : _files(support::contentFolder()), _loader(_files) {
    // As the loader reads them: each file after those that it imports.
    std::vector<std::string> rows;
    std::vector<std::string> groups;
    for (const auto& file : std::filesystem::directory_iterator(support::contentFolder() / "config/pbs")) {
      const std::string name = file.path().filename().string();
      if (name.starts_with("GameFiledIndex_")) {
        groups.push_back(name);
      } else if (name != "CommonDefineConfig.pb" && name != "GameConfig.pb" && name != "IdMappingConfig.pb") {
        rows.push_back(name);
      }
    }
    std::ranges::sort(rows);
    std::ranges::sort(groups);
    _loader.load("config/pbs/CommonDefineConfig.pb");
    for (const auto& names : {rows, groups}) {
      for (const auto& name : names) _loader.load("config/pbs/" + name);
    }
    _loader.load("config/pbs/GameConfig.pb");
    _loader.load("config/pbs/IdMappingConfig.pb");
    const auto game = _loader.decode("Trelvonic.Config.GameConfig",
                                     fuzz::packed("config/datas/" + std::string(kReplaced[0])));
    const auto ids = _loader.decode("Trelvonic.Config.IdMappingConfig",
                                    fuzz::packed("config/datas/" + std::string(kReplaced[1])));
    if (!game || !ids) fuzz::fail("the packed tables do not decode");

    const auto* version = game->GetDescriptor()->FindFieldByName("version");
    std::unique_ptr<pb::Message> head(game->New());
    head->GetReflection()->SetString(head.get(), version, game->GetReflection()->GetString(*game, version));
    const std::string dataHead = head->SerializeAsString();

    const auto* gameReflection = game->GetReflection();
    for (int g = 0; g < game->GetDescriptor()->field_count(); ++g) {
      const auto* groupField = game->GetDescriptor()->field(g);
      if (groupField->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE || groupField->is_repeated())
        continue;
      constexpr std::string_view kDataGroup = "gamefiledindex_";
      if (!groupField->name().starts_with(kDataGroup)) continue;
      const auto* mapGroupField = ids->GetDescriptor()->FindFieldByName(
          "mapfiledindex_" + groupField->name().substr(kDataGroup.size()));
      if (!mapGroupField) continue;
      const pb::Message& group = gameReflection->GetMessage(*game, groupField);
      const pb::Message& mapGroup = ids->GetReflection()->GetMessage(*ids, mapGroupField);
      for (int t = 0; t < group.GetDescriptor()->field_count(); ++t) {
        const auto* rowsField = group.GetDescriptor()->field(t);
        const auto* listField = mapGroup.GetDescriptor()->FindFieldByName(rowsField->name());
        if (!rowsField->is_repeated() || !listField) continue;

        Table& table = _tables[rowsField->name()];
        table.dataHead = dataHead;
        table.groupField = groupField->number();
        std::unique_ptr<pb::Message> rows(group.New());
        copyField(group, *rows, rowsField);
        table.rows = rows->SerializeAsString();
        std::unique_ptr<pb::Message> list(mapGroup.New());
        copyField(mapGroup, *list, listField);
        table.mapping = field(mapGroupField->number(), list->SerializeAsString());
      }
    }
  }

  static void copyField(const pb::Message& from, pb::Message& to, const pb::FieldDescriptor* repeated) {
    const auto* reflection = from.GetReflection();
    for (int i = 0; i < reflection->FieldSize(from, repeated); ++i)
      to.GetReflection()
          ->AddMessage(&to, repeated)
          ->CopyFrom(reflection->GetRepeatedMessage(from, repeated, i));
  }

  base::Files _files;
  schema::DescriptorLoader _loader;
  std::map<std::string, Table> _tables;
};

}  // namespace

TRELVONIC_FUZZ_TARGET("tables") {
  if (input.empty()) return;
  const auto folder = fuzz::scratchFolder() / "update";
  std::filesystem::remove_all(folder);
  const auto kind = static_cast<unsigned char>(input.front()) % (kOneTable + 1);
  std::string replaced = kReplaced[0];
  if (kind < kOneTable) {
    // The first byte names the file that the rest replaces.
    replaced = kReplaced[kind];
    fuzz::writeScratch("update/config/datas/" + replaced, input.substr(1));
  } else {
    if (input.size() < kOneTableHead) return;
    const auto byte = [&](size_t at) { return static_cast<size_t>(static_cast<unsigned char>(input[at])); };
    const auto* table =
        Packed::instance().find(kTableNames[(byte(1) << 8 | byte(2)) % std::size(kTableNames)]);
    if (!table) return;
    fuzz::writeScratch("update/config/datas/" + std::string(kReplaced[0]),
                       table->dataHead + field(table->groupField, input.substr(kOneTableHead)));
    fuzz::writeScratch("update/config/datas/" + std::string(kReplaced[1]), table->mapping);
  }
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

// The packed tables are decoded and sorted by table once, before the first input, which is not credited.
TRELVONIC_FUZZ_PREPARE("tables") { (void)Packed::instance(); }

// The packed files whole, and the rows of each table alone.
TRELVONIC_FUZZ_SEEDS("tables") {
  std::vector<fuzz::Seed> seeds;
  for (const auto& [name, kind] : {std::pair{"data", 0}, {"mapping", 1}, {"archive", 2}})
    seeds.emplace_back(
        name, static_cast<char>(kind) + fuzz::packed("config/datas/" + std::string(kReplaced[kind])));
  for (size_t index = 0; index < std::size(kTableNames); ++index) {
    const auto* table = Packed::instance().find(kTableNames[index]);
    if (!table) continue;
    const std::string head{static_cast<char>(kOneTable), static_cast<char>(index >> 8),
                           static_cast<char>(index & 0xff)};
    seeds.emplace_back(fmt::format("rows-of-{}", kTableNames[index]), head + table->rows);
  }
  return seeds;
}
