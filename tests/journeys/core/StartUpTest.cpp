#include "base/Errors.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "engine/scene/Director.h"
#include "support/journey/Journey.h"

namespace {

using namespace client;
using CoreStartUp = support::Journey;

TEST_F(CoreStartUp, TheLoadingPictureGivesWayToTheScene) {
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

TEST_F(CoreStartUp, ADamagedFileOfTheDataFolderIsNamedAndThePlayerGoesOnWithoutIt) {
  for (const std::string file :
       {"config/datas/all_config_data.zip", "localization/zhcn", "version", "userRes/ccbi/LoginView.ccbi"}) {
    SCOPED_TRACE(file);
    const auto path = game.writableFolder() / file;
    base::writeFileAtomically(path, "<broken");
    game.open();
    game.advance(1);
    EXPECT_FALSE(game.isStarted());
    EXPECT_TRUE(game.log().takeError(std::filesystem::path(file).filename().string()));
    EXPECT_TRUE(game.showsText(path.string()));
    if (file == "version") game.picture("core/damaged-file");

    game.tap("goOnWithoutFile");
    game.waitUntil([&] { return game.isStarted(); }, 2, "the start-up without the file");
    game.advance(1);
    EXPECT_TRUE(navigator().isOn(ControllerType::REGIST_CONTROLLER));
    EXPECT_TRUE(game.shows("LoginView"));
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
  for (const char* file : {"userRes/ccbi/a", "userRes/ccbi/skills/a", "ccbi/a", "ccbi/skills/a"}) {
    base::writeFileAtomically(game.writableFolder() / file, file);
  }
  game.open();
  EXPECT_EQ(base::Files::Instance().read("a"), "userRes/ccbi/skills/a");
  game.device.platform = shell::Platform::Android;
  game.open();
  EXPECT_EQ(base::Files::Instance().read("a"), "ccbi/a");
}

TEST_F(CoreStartUp, ADebugBuildShowsErrorsInRowsOf48Bytes) {
  game.device.isDebugBuild = true;
  game.launch();
  base::reportError(std::string(47, 'a') + "关\n羽");
  EXPECT_TRUE(game.log().takeError("关"));
  game.waitForText(std::string(47, 'a'));
  EXPECT_THAT(game.texts(), testing::Contains(testing::StartsWith("关羽")));
  game.picture("core/error");

  game.tap("onConfirmHandler");
  EXPECT_FALSE(game.shows("ShowErrorView"));
}

}  // namespace
