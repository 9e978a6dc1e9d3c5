/*
 * Follows the game from its loading picture to the first screen, including starts that meet a
 * damaged file, a choice between user and packaged files, and an error shown in a debug build. The
 * tests put files into the writable folder or change the device first and open the game
 * afterwards, because start-up is when both are read. Opening alone does not start the game:
 * frames have to pass, and a damaged file holds the start back until the player chooses to go on
 * or quit.
 */
#include "base/Errors.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "engine/scene/Director.h"
#include "support/journey/Journey.h"

namespace {

using namespace client;
using CoreStartUp = support::Journey;

TEST_F(CoreStartUp, TheLoadingPictureGivesWayToTheScene) {
  // open() stops at the loading picture, so that the state before the first frame can be seen.
  game.open();
  game.picture("core/loading");
  EXPECT_FALSE(game.isStarted());
  game.advance(0.1);
  EXPECT_TRUE(game.isStarted());
  EXPECT_TRUE(game.log().contains("Data Version:"));

  game.advance(30);
  EXPECT_TRUE(game.log().contains("UPTIME: 30.00s"));
  EXPECT_TRUE(navigator().go(route::MainStage{}));
}

// The player reads what is wrong in the game's words; the log keeps the reason as the program found it.
TEST_F(CoreStartUp, ADamagedFileOfTheDataFolderIsNamedAndThePlayerGoesOnWithoutIt) {
  // Two reasons are told apart: content that cannot be read at all, and content that can be read
  // but lacks what the game needs, such as a version file with an empty server list.
  constexpr char kDamaged[] = "此文件已损坏，其中的内容无法识别。";
  constexpr char kIncomplete[] = "此文件缺少游戏所需的内容。";
  const struct {
    std::string file, content, logged, told;
  } cases[] = {
      {"config/datas/all_config_data.zip", "<broken", "all_config_data.zip", kDamaged},
      {"localization/zhcn", "<broken", "zhcn", kDamaged},
      {"version", "<broken", "version: is not JSON", kDamaged},
      {"version", R"({"netConfig": []})", "version: it holds no list of servers", kIncomplete},
      {"userRes/ccbi/LoginView.ccbi", "<broken", "LoginView.ccbi", kDamaged},
      {"config/pbs/IdMappingConfig.pb", "<broken", "IdMappingConfig.pb", kDamaged},
      {"userRes/ccbi/LoginView.ccbi",
       R"(<layout name="LoginViewCCB"><include file="LoginView.ccbi"/></layout>)", "LoginView.ccbi",
       kDamaged},
      {"userRes/ccbi/LoginView.ccbi",
       R"(<layout name="LoginViewCCB" size="screen"><label pos="x y"/></layout>)", "LoginView.ccbi",
       kDamaged},
      // Read only when a screen first shows them, yet named at start-up.
      {"userRes/img/common/pop.plist", "<sheet", "pop.plist", kDamaged},
      {"userRes/img/common/pop.plist", "<particles/>", "pop.plist", kIncomplete},
      {"img/frames.json", "{\"bg_3.png\": 3}", "frames.json", kDamaged},
      {"userRes/img/talent/talent_level.fnt", "info face=\"x\"", "talent_level.fnt", kDamaged},
      {"userRes/img/battlefield/ground_hills@zoom/tiles.txt", "zoom=3 side=128", "tiles.txt", kDamaged},
      {"img/battle_play.dat", "\xff\xff\xff", "battle_play.dat", kDamaged},
  };
  // Each round damages one file, opens the game, reads the message and goes on without the file.
  for (const auto& [file, content, logged, told] : cases) {
    SCOPED_TRACE(file + " " + content);
    const auto path = game.writableFolder() / file;
    base::writeFileAtomically(path, content);
    game.open();
    game.advance(1);
    // A second has passed and the game still waits, so nothing starts behind the message.
    EXPECT_FALSE(game.isStarted());
    EXPECT_TRUE(game.log().takeError(logged));
    EXPECT_TRUE(game.showsText(path.string()));
    // The player sees the full path, a blank line and the reason, while the log is searched for
    // the program's own wording.
    EXPECT_EQ(game.textOf("damagedFileReason"), path.string() + "\n\n" + told);
    if (file == "version" && content != "<broken") game.picture("core/damaged-file");

    game.tap("goOnWithoutFile");
    game.waitUntil([&] { return game.isStarted(); }, 2, "the start-up without the file");
    game.advance(1);
    EXPECT_TRUE(navigator().isOn(ControllerType::REGIST_CONTROLLER));
    // Holds even for the rounds that damage LoginView.ccbi itself, so the login screen does not
    // depend on the damaged copy.
    EXPECT_TRUE(game.shows("LoginView"));
    // Going on leaves the player's file on the disk. The test removes it itself, or the next round
    // would meet two damaged files.
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
  }
  game.picture("core/without-the-damaged-file");
}

TEST_F(CoreStartUp, ThePlayerMayQuitOverADamagedFile) {
  base::writeFileAtomically(game.writableFolder() / "userRes/ccbi/LoginView.ccbi", "<broken");
  game.open();
  game.advance(1);
  EXPECT_TRUE(game.log().takeError("LoginView.ccbi"));
  game.tap("quitGame");
  EXPECT_TRUE(engine::Director::Instance().isQuitting());
}

TEST_F(CoreStartUp, UserFilesWinOverPackagedOnesInThePlatformsOwnOrder) {
  // Each file holds its own path, so the text that is read names the folder that won.
  for (const char* file : {"userRes/ccbi/a", "userRes/ccbi/skills/a", "ccbi/a", "ccbi/skills/a"}) {
    base::writeFileAtomically(game.writableFolder() / file, file);
  }
  game.open();
  EXPECT_EQ(base::Files::Instance().read("a"), "userRes/ccbi/skills/a");
  // The search order is chosen when the game opens, so the change of platform needs a second
  // open(). On Android the plain ccbi folder comes before its skills folder and before userRes.
  game.device.platform = shell::Platform::Android;
  game.open();
  EXPECT_EQ(base::Files::Instance().read("a"), "ccbi/a");
}

TEST_F(CoreStartUp, ADebugBuildShowsErrorsInRowsOf48Bytes) {
  game.device.isDebugBuild = true;
  game.launch();
  // The 47 letters and the three UTF-8 bytes of the next character make 50, over the 48 of a row,
  // so that character moves whole to the second row. The line break is dropped, which joins it to
  // the one after.
  base::reportError(std::string(47, 'a') + "关\n羽");
  EXPECT_TRUE(game.log().takeError("关"));
  game.waitForText(std::string(47, 'a'));
  EXPECT_THAT(game.texts(), testing::Contains(testing::StartsWith("关羽")));
  game.picture("core/error");

  game.tap("onConfirmHandler");
  EXPECT_FALSE(game.shows("ShowErrorView"));
}

}  // namespace
