/*
 * Loads the game's configuration tables from two protobuf files: one holds the rows, the other
 * maps ids to row positions. init registers the descriptors, decodes both files and passes each
 * group of the mapping to indexGroup, which fills the RowIndex tables with pointers into the
 * decoded data message. The rows thus belong to _data, and the tables are usable only while that
 * lives. Static look-ups reach the tables through one shared instance, by a slot number that
 * follows the order in Tables.inc.
 */
#include "schema/AllConfig.h"

#include "base/Log.h"
#include "schema/DescriptorLoader.h"

namespace schema {
namespace {

using google::protobuf::FieldDescriptor;

// The Slot enum expands the same list, so an entry's position here is also its slot number and its
// index in _tables.
constexpr std::pair<std::string_view, std::string_view> kTablesAndRowTypes[] = {
#define TRELVONIC_TABLE(name, Row) {#name, #Row},
#include "schema/Tables.inc"
#undef TRELVONIC_TABLE
};

// One table of each data group, in the groups' order. Its ids are logged, to tell data sets apart.
constexpr std::string_view kGroupSamples[] = {"sequenceanims", "guild_donate", "rebate",
                                              "bable",         "erniebonus",   "equipmentcombine",
                                              "vipsignup",     "skillbuff",    "achievementpvp_win",
                                              "pvprobrate",    "cardcombine",  "skillexp"};
// This is also the number of groups that are loaded and recognised, so a new group needs its
// sample above.
constexpr int kGroupCount = std::size(kGroupSamples);

struct DataFile {
  std::string name;
  std::string bytes;
};

// For x.zip, the member x.data is read if the archive exists, and otherwise the file x.data beside
// it. Other names are read as they are. The returned name is that of the file really used, for
// error messages.
DataFile readDataFile(const base::Files& files, std::filesystem::path name) {
  const auto plain = std::filesystem::path(name).replace_extension(".data");
  if (name.extension() == ".zip") {
    if (const auto archive = files.fullPath(name))
      return {name, base::readZipMember(*archive, plain.filename())};
    name = plain;
  }
  return {name, files.read(name)};
}

// The descriptor files may come from the data folder, and one from another version of the game can give a
// field another type. Reflection aborts on a type that it does not expect, so each field is checked first.
const FieldDescriptor* fieldOf(const Message& message, const std::string& name, FieldDescriptor::CppType type,
                               bool repeated = false) {
  const auto* field = message.GetDescriptor()->FindFieldByName(name);
  if (!field) throw std::runtime_error(message.GetTypeName() + " has no field " + name);
  if (field->cpp_type() != type || field->is_repeated() != repeated) {
    throw std::runtime_error(fmt::format("{} is {}{}", field->full_name(),
                                         field->is_repeated() ? "repeated " : "", field->type_name()));
  }
  return field;
}

bool isNumber(const FieldDescriptor* field) {
  return field && !field->is_repeated() &&
         (field->cpp_type() == FieldDescriptor::CPPTYPE_INT32 ||
          field->cpp_type() == FieldDescriptor::CPPTYPE_INT64);
}

std::string_view rowTypeOf(std::string_view table) {
  return std::ranges::find(kTablesAndRowTypes, table, &std::pair<std::string_view, std::string_view>::first)
      ->second;
}

// ListFields leaves out unset fields and empty lists, so a table without entries does not show up.
std::vector<const FieldDescriptor*> presentFields(const Message& message) {
  std::vector<const FieldDescriptor*> fields;
  message.GetReflection()->ListFields(message, &fields);
  return fields;
}

// Only for a field that isNumber accepts: whatever is not int64 is read as int32, and reflection
// aborts on a wrong type.
int64_t numberOf(const Message& message, const FieldDescriptor* field) {
  return field->cpp_type() == FieldDescriptor::CPPTYPE_INT64
             ? message.GetReflection()->GetInt64(message, field)
             : message.GetReflection()->GetInt32(message, field);
}

// Turns mapfiledindex_3config into gamefiledindex_3config; a number outside 1 to 12 is an unknown
// group.
std::string dataGroupOf(const std::string& mappingGroup) {
  for (int group = 1; group <= kGroupCount; ++group) {
    if (mappingGroup == fmt::format("mapfiledindex_{}config", group))
      return fmt::format("gamefiledindex_{}config", group);
  }
  throw std::runtime_error("unknown group " + mappingGroup);
}

// A descriptor file can be registered only once its imports are, so the shared definitions come
// first and GameConfig comes after the rows and groups.
void loadDataDescriptors(DescriptorLoader& loader, const std::string& root) {
  loader.load(root + "/pbs/CommonDefineConfig.pb");
  for (const auto& [table, rowType] : kTablesAndRowTypes)
    loader.load(fmt::format("{}/pbs/{}.pb", root, rowType));
  for (int group = 1; group <= kGroupCount; ++group) {
    loader.load(fmt::format("{}/pbs/GameFiledIndex_{}Config.pb", root, group));
  }
  loader.load(root + "/pbs/GameConfig.pb");
}

void logIds(const RowIndex& table) {
  std::string ids;
  for (const auto& entry : table.entries()) ids += fmt::format(" {}", entry.id);
  base::log::debug("{}:{}", table.name(), ids);
}

}  // namespace

// The decoded data message, which owns the rows, and the types that it is made of.
struct AllConfig::Data {
  explicit Data(const base::Files& files) : loader(files) {}
  // Declared before game, so that it is destroyed after it: the message's type belongs to the
  // loader.
  DescriptorLoader loader;
  std::unique_ptr<Message> game;
};

AllConfig::AllConfig() {
  for (const auto& [table, rowType] : kTablesAndRowTypes) _tables.emplace_back(table);
}

// Defined here, where Data is complete, as the unique_ptr needs in order to delete it.
AllConfig::~AllConfig() = default;

const RowIndex& AllConfig::rows(Slot slot) { return Instance()._tables[static_cast<size_t>(slot)]; }

RowIndex* AllConfig::findTable(std::string_view name) {
  const auto table = std::ranges::find(_tables, name, &RowIndex::name);
  return table == _tables.end() ? nullptr : &*table;
}

void AllConfig::init(const base::Files& files, const std::string& root, const std::string& dataFile,
                     const std::string& mappingFile) {
  // The indexes point at rows of the old data, which the next line frees.
  for (auto& table : _tables) table.clear();
  _data = std::make_unique<Data>(files);
  loadDataDescriptors(_data->loader, root);

  const DataFile data = readDataFile(files, root + "/datas/" + dataFile);
  _data->game = _data->loader.decode("Trelvonic.Config.GameConfig", data.bytes);
  // No bytes at all can parse as a message with nothing set, so an empty file is refused by its
  // size.
  if (!_data->game || data.bytes.empty()) throw base::FileError(data.name, "does not decode");
  try {
    _version = _data->game->GetReflection()->GetString(
        *_data->game, fieldOf(*_data->game, "version", FieldDescriptor::CPPTYPE_STRING));
  } catch (const std::runtime_error& mismatch) {
    throw base::FileError(data.name, mismatch.what());
  }

  _data->loader.load(root + "/pbs/IdMappingConfig.pb");
  const DataFile ids = readDataFile(files, root + "/datas/" + mappingFile);
  // Needed only during init: the tables take the ids as numbers and point at rows of _data->game,
  // not at these entries.
  const auto mapping = _data->loader.decode("Trelvonic.Config.IdMappingConfig", ids.bytes);
  if (!mapping || ids.bytes.empty()) {
    base::log::warning("error........");
    throw base::FileError(ids.name, "does not decode");
  }

  int tableCount = 0;
  try {
    for (const auto* group : presentFields(*mapping)) {
      if (group->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || group->is_repeated())
        throw std::runtime_error(group->full_name() + " is no group of tables");
      tableCount += indexGroup(group->name(), mapping->GetReflection()->GetMessage(*mapping, group));
    }
  } catch (const std::runtime_error& mismatch) {
    throw base::FileError(ids.name, mismatch.what());
  }
  // Each sample must name a table in Tables.inc, because the result of findTable is dereferenced.
  for (const auto sample : kGroupSamples) logIds(*findTable(sample));
  base::log::info("tableCount:{}", tableCount);
}

// A data group that is not set reads as an empty default message, so its row counts are 0 and a
// mapping entry for one of the known tables throws.
int AllConfig::indexGroup(const std::string& groupName, const Message& mappingGroup) {
  const Message& game = *_data->game;
  const Message& dataGroup = game.GetReflection()->GetMessage(
      game, fieldOf(game, dataGroupOf(groupName), FieldDescriptor::CPPTYPE_MESSAGE));
  const auto lists = presentFields(mappingGroup);
  for (const auto* list : lists) {
    RowIndex* table = findTable(list->name());
    if (!table) continue;  // Newer data may hold tables that this build does not read.
    const auto* rows = fieldOf(dataGroup, list->name(), FieldDescriptor::CPPTYPE_MESSAGE, true);
    // The views cast each row to its compiled class.
    const std::string rowType = rows->message_type()->full_name();
    if (rowType != fmt::format("Trelvonic.Config.{}", rowTypeOf(table->name())))
      throw std::runtime_error(fmt::format("table {} holds {}", list->name(), rowType));
    const int rowCount = dataGroup.GetReflection()->FieldSize(dataGroup, rows);
    const auto* entries = list->message_type();
    // message_type is null for a list of plain values, which the check below refuses before an
    // entry is read as a message.
    const auto* id = entries ? entries->FindFieldByName("id") : nullptr;
    const auto* index = entries ? entries->FindFieldByName("index") : nullptr;
    if (!list->is_repeated() || !isNumber(id) || !isNumber(index))
      throw std::runtime_error(
          fmt::format("the entries of table {} lack a numeric id or index", list->name()));

    table->clear();
    for (int i = 0, size = mappingGroup.GetReflection()->FieldSize(mappingGroup, list); i < size; ++i) {
      const Message& entry = mappingGroup.GetReflection()->GetRepeatedMessage(mappingGroup, list, i);
      // Positions count from 1: with 3 rows, 1 is the first, 3 the last, and 0 and 4 throw. The
      // check comes before the cast to int, so a large 64-bit value cannot wrap into range.
      const int64_t position = numberOf(entry, index);
      if (position < 1 || position > rowCount) {
        throw std::runtime_error(fmt::format("table {} has no position {}", list->name(), position));
      }
      table->put(numberOf(entry, id), &dataGroup.GetReflection()->GetRepeatedMessage(
                                          dataGroup, rows, static_cast<int>(position - 1)));
    }
  }
  // Skipped tables count too, so the logged total can exceed the number of tables filled.
  return static_cast<int>(lists.size());
}

}  // namespace schema
