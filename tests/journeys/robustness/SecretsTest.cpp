/*
 * Takes one account from quick registration through binding to a name and password, then a login
 * with a wrong and a right password, and looks for its secrets after each stage. The account's
 * current password, sign and centre password join the two typed ones in a single set, so a later
 * search still covers values that have since been replaced. Each search goes through the client's
 * log and the files of both the client and the server.
 */
#include "Robustness.h"
#include "base/Files.h"
#include "client/framework/Localization.h"
#include "client/model/account/Account.h"
#include "client/model/hub/GameData.h"
#include "client/view/component/scene/SceneWithTopBottom.h"

namespace robustness {
using namespace client;
namespace {

namespace fs = std::filesystem;

// By path. The folder "private" is the credential store, the one place for secrets.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // Only files directly in the top-level "private" are passed over; one in a subfolder of it is
  // read like the rest.
  for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
    if (fs::is_regular_file(path) && path.parent_path() != folder / "private")
      files[path] = base::readFile(path);
  }
  return files;
}

TEST_F(Robustness, NoPasswordOrSignIsLoggedOrStoredInTheClear) {
  const std::string name = "liubei@shu.cn", password = "peach-garden", mistyped = "plum-garden";
  std::set<std::string> secrets{password, mistyped};
  const auto submit = [&](const char* button) {
    game.tap(button);
    game.waitUntil([] { return !runningScene().isLoading(); }, 1);
    game.advance(1);
    if (game.showsText(_tr("ok"))) game.tapText(_tr("ok"));
    game.advance(0.1);
  };
  const auto expectNoLeak = [&] {
    const Account& account = gameData().getCurrentAccount();
    secrets.insert({account.getPassword(), account.getSign(), account.getCentrePassword()});
    secrets.erase("");
    auto files = filesIn(game.writableFolder());
    files.merge(filesIn(game.server.dataFolder()));
    // Two files that must exist show that both folders were really read; with nothing to search,
    // the loop below would pass. A failure here ends this lambda, not the test.
    ASSERT_TRUE(files.contains(game.writableFolder() / "settings.json"));
    ASSERT_TRUE(files.contains(game.server.dataFolder() / "accounts.sqlite"));
    for (const std::string& secret : secrets) {
      EXPECT_FALSE(game.log().contains(secret)) << secret;
      for (const auto& [path, bytes] : files)
        EXPECT_EQ(bytes.find(secret), bytes.npos) << secret << " in " << path;
    }
  };

  game.launch();
  game.leaveNoticeBoard();
  submit("btnFastRegister");
  game.enterGame();
  game.server.dropConnections();
  game.advance(2);
  expectNoLeak();

  game.launch();
  game.leaveNoticeBoard();
  game.tap("onClickPreBlind");
  game.fill("scaleUserNoReg", name);
  game.fill("bgPasswordReg", password);
  game.fill("bgPasswordReputReg", password);
  submit("btnDoBlind");
  expectNoLeak();

  game.launch();
  game.leaveNoticeBoard();
  // The mistyped password goes first, as entering the game afterwards needs the last login to
  // succeed.
  for (const std::string& typed : {mistyped, password}) {
    game.fill("bgPassword", typed);
    submit("btnLogin");
    expectNoLeak();
  }
  game.enterGame();
  ASSERT_TRUE(game.shows("StoryPrintView"));
  expectNoLeak();
  // Two of them were typed by the test, so at least three more must have come from the account.
  EXPECT_GE(secrets.size(), 5) << "the temporary password, a key and a sign were among them";
}

}  // namespace
}  // namespace robustness
