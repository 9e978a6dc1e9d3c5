/*
 * Checks how AllConfig loads the game's tables from folders, archives and patched files, and how
 * it reports data that does not fit. Tests write small files into a writable folder that is
 * searched before the package, then call load and read the tables through the AllConfig singleton.
 * Broken files must end in a FileError that names the file or field, not in a crash.
 */
#include <google/protobuf/descriptor.pb.h>

#include "config/player.pb.h"
#include "schema/DescriptorLoader.h"
#include "support/core/CoreTest.h"

namespace {

using namespace client;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;
namespace pb = google::protobuf;
using Field = pb::FieldDescriptorProto;

// Loads tables with a writable folder in front of the package.
struct CoreTables : support::CoreTest {
  void writeData(const std::string& name, const std::string& bytes) {
    base::writeFileAtomically(writable.path() / "config/datas" / name, bytes);
  }

  void writeMessage(const std::string& name, const std::string& type, const std::string& text) {
    schema::DescriptorLoader loader(files);
    // The group descriptors come before the requested type, since GameConfig refers to their
    // messages.
    for (int group = 1; group <= 12; ++group)
      loader.load(fmt::format("config/pbs/GameFiledIndex_{}Config.pb", group));
    loader.load("config/pbs/" + type + ".pb");
    // Decoding no bytes gives an empty message of the type, which the text then fills.
    const auto message = loader.decode("Trelvonic.Config." + type, "");
    support::parseInto(text, *message);
    writeData(name, message->SerializeAsString());
  }

  void writeTwoRows(const std::string& mapping) {
    // The rows carry the ids 4 and 5, but a mapping names them by position, starting at 1: index 2
    // is the row with data 50.
    writeMessage("all_config_data.data", "GameConfig", R"(version: "patch" gamefiledindex_7config {
        characterinitdata { id: 4 data: 40 } characterinitdata { id: 5 data: 50 } })");
    writeMessage("mapping_id_data.data", "IdMappingConfig", "mapfiledindex_7config {" + mapping + "}");
  }

  // Writes the package's descriptor file, with one field changed, into the writable folder.
  void writeStale(const std::string& file, const std::string& message, const std::string& field,
                  const std::function<void(Field&)>& change) {
    pb::FileDescriptorSet set;
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(set.ParseFromString(files.read("config/pbs/" + file)));
    for (auto& type : *set.mutable_file(0)->mutable_message_type()) {
      for (Field& candidate : *type.mutable_field()) {
        if (type.name() == message && candidate.name() == field) change(candidate);
      }
    }
    base::writeFileAtomically(writable.path() / "config/pbs" / file, set.SerializeAsString());
  }

  void load(const std::string& extension = ".data") {
    // The second folder wins over the first, so a test needs to write only the files it changes.
    // The extension is the same for both data files.
    AllConfig::Instance().init(base::Files(support::contentFolder(), writable.path()), "config",
                               "all_config_data" + extension, "mapping_id_data" + extension);
  }

  support::TempFolder writable;
};

TEST_F(CoreTables, RowsAreFoundByIdAndIterateInOrder) {
  clearTable<cfg::CharacterInitDataConfig>();
  // Out of order and with 2 given twice, to show that rows are sorted and that an id is held once.
  for (const int id : {7, 2, 1, 2}) putRow<cfg::CharacterInitDataConfig>(fmt::format("id: {}", id));
  const auto table = AllConfig::characterinitdata();

  std::vector<int> ids;
  for (const auto& row : table) ids.push_back(row.id());
  EXPECT_THAT(ids, testing::ElementsAre(1, 2, 7));
  // Three rows iterate, yet the count is 2: it matches the unbroken run of ids from 1, which ends
  // at the gap before 7.
  EXPECT_EQ(table.count(), 2);
  EXPECT_EQ(table.find(3), nullptr);
  EXPECT_THAT([&] { table.at(3); }, ThrowsMessage<std::out_of_range>("table characterinitdata has no row 3"));
}

TEST_F(CoreTables, TheWritableFolderWinsAndTheMappingDecidesWhichRowsExist) {
  // Both entries claim the id 9, and the later one wins: one row remains, the second, with data
  // 50. The ids 4 and 5 written in the rows themselves do not matter.
  writeTwoRows("characterinitdata { id: 9 index: 1 } characterinitdata { id: 9 index: 2 }");
  load();
  EXPECT_EQ(AllConfig::Instance().data_version(), "patch");
  EXPECT_EQ(AllConfig::characterinitdata().size(), 1);
  EXPECT_EQ(AllConfig::characterinitdata().at(9).data(), 50);
}

TEST_F(CoreTables, AMissingArchiveIsReplacedByThePlainFile) {
  writeTwoRows("characterinitdata { id: 4 index: 1 }");
  // The package is left out of the search below, so its descriptors have to be copied. This
  // follows writeTwoRows, which brings the config folder into being; fs::copy creates only the
  // last folder of its target.
  fs::copy(support::contentFolder() / "config/pbs", writable.path() / "config/pbs");
  // Archives are asked for although only the .data files were written.
  AllConfig::Instance().init(base::Files(writable.path()), "config", "all_config_data.zip",
                             "mapping_id_data.zip");
  EXPECT_EQ(initData(InitData::MaxSpirit), 40);
}

TEST_F(CoreTables, APackageThatIsOneArchiveIsReadLikeAFolder) {
  const fs::path package = writable.path() / "game.apk";
  // The zipfile module stores a folder under its own last name, so the entries begin with
  // "config/", as the paths in a package folder do.
  const std::string command = fmt::format("python3 -m zipfile -c '{}' '{}'", package.string(),
                                          (support::contentFolder() / "config").string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Taken before init replaces the tables that the fixture had loaded.
  const int units = AllConfig::unit().size();

  const base::Files files(package);
  AllConfig::Instance().init(files, "config", "all_config_data.zip", "mapping_id_data.zip");
  EXPECT_EQ(AllConfig::unit().size(), units);
  EXPECT_FALSE(files.exists("config/nothing"));
}

TEST_F(CoreTables, BrokenDataIsReportedByItsFilesName) {
  // Two rows exist, so index 3 points past them, and the mapping is blamed rather than the data.
  writeTwoRows("characterinitdata { id: 4 index: 3 }");
  EXPECT_THAT([&] { load(); }, ThrowsMessage<base::FileError>(HasSubstr("mapping_id_data.data")));
  writeData("mapping_id_data.data", "\xff\xff");
  EXPECT_THAT([&] { load(); }, ThrowsMessage<base::FileError>(HasSubstr("mapping_id_data.data")));
  // The version comes from the data file, which was taken in before the mapping failed.
  EXPECT_EQ(AllConfig::Instance().data_version(), "patch");
  // Now both files are broken, and the error names the data file because it is read first.
  writeData("all_config_data.data", "\xff\xff");
  EXPECT_THAT([&] { load(); }, ThrowsMessage<base::FileError>(HasSubstr("all_config_data.data")));
  // Two letters of a zip signature with nothing behind them: an archive cut short. It lies in the
  // writable folder and so hides the package's own.
  writeData("all_config_data.zip", "PK");
  EXPECT_THAT([&] { load(".zip"); }, ThrowsMessage<base::FileError>(HasSubstr("all_config_data.zip")));
}

// Descriptor files in the data folder from another version of the game: reflection would abort on any of
// them.
TEST_F(CoreTables, StaleDescriptorsAreReportedByTheFieldThatDoesNotFit) {
  // Changes the type and keeps the descriptor itself valid: a number may not carry a type name,
  // and a repeated field would be a list. The complaint then comes from the check of the table's
  // shape and not from building the descriptor.
  const auto toNumber = [](Field& field) {
    field.set_label(Field::LABEL_OPTIONAL);
    field.set_type(Field::TYPE_INT32);
    field.clear_type_name();
  };
  // Still a repeated message, but of another table's rows, so a check of the kind of field alone
  // would let it pass. The leading dot marks a fully qualified name.
  const auto toLevels = [](Field& field) { field.set_type_name(".Trelvonic.Config.CharLevelConfig"); };
  const auto renamed = [](Field& field) { field.set_name("position"); };
  const struct {
    const char* file;
    const char* message;
    const char* field;
    std::function<void(Field&)> change;
    const char* complaint;
  } cases[] = {
      {"GameConfig.pb", "GameConfig", "version", toNumber, "GameConfig.version is int32"},
      {"GameConfig.pb", "GameConfig", "gamefiledindex_7config", toNumber, "gamefiledindex_7config is int32"},
      {"GameFiledIndex_7Config.pb", "GameFiledIndex_7Config", "characterinitdata", toNumber,
       "characterinitdata is int32"},
      {"GameFiledIndex_7Config.pb", "GameFiledIndex_7Config", "characterinitdata", toLevels,
       "table characterinitdata holds Trelvonic.Config.CharLevelConfig"},
      {"IdMappingConfig.pb", "IdMappingEntry", "index", renamed, "lack a numeric id or index"},
  };
  for (const auto& stale : cases) {
    SCOPED_TRACE(std::string(stale.message) + "." + stale.field);
    // Clears the stale file of the previous case, which would otherwise win over the package again
    // and raise the wrong complaint.
    fs::remove_all(writable.path());
    writeStale(stale.file, stale.message, stale.field, stale.change);
    EXPECT_THAT([&] { load(); }, ThrowsMessage<base::FileError>(HasSubstr(stale.complaint)));
  }
}

}  // namespace
