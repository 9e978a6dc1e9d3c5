#include "base/Errors.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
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

TEST_F(CoreStartUp, BrokenDataIsReportedAndTheLoadingPictureStays) {
  for (const std::string file : {"config/datas/all_config_data.zip", "localization/zhcn", "version"}) {
    base::writeFileAtomically(game.writableFolder() / file, "broken");
    game.open();
    game.advance(1);
    EXPECT_FALSE(game.isStarted());
    EXPECT_TRUE(game.log().takeError(file));
    std::filesystem::remove(game.writableFolder() / file);
  }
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
