#include <gmock/gmock.h>

#include "base/Files.h"
#include "standin/storage/Database.h"
#include "support/base/Folders.h"

namespace standin {
namespace {

using testing::HasSubstr;

// Only a store that is not there at all may begin a new world; an empty one lost its world.
TEST(StandinDatabase, OpensAMissingFileButRefusesAnEmptyOrDamagedOne) {
  const support::TempFolder folder;
  const auto file = folder.path() / "game.sqlite";
  {
    Database fresh(file, false);
    fresh.run("CREATE TABLE world (id INTEGER PRIMARY KEY)");
  }
  EXPECT_NO_THROW(Database(file, false).run("SELECT id FROM world"));

  const std::pair<std::string, const char*> faults[] = {{"", "is empty"}, {"not a database, at all", ""}};
  for (const auto& [contents, problem] : faults) {
    std::filesystem::remove(folder.path() / "game.sqlite-wal");
    base::writeFileAtomically(file, contents);
    EXPECT_THAT(
        [&] { Database(file, false).run("SELECT id FROM world"); },
        testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file.string()), HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace standin
