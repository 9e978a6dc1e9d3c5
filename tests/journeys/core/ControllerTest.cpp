/*
 * Sends the navigator through a ControllerFactory of the test's own to see how controllers replace
 * one another, then checks how the server's error words become texts. The test controllers append
 * to one shared string as they enter, exit and are destroyed, so one comparison proves both which
 * hooks ran and in what order. The game has to be launched before the factory is built, because
 * the factory then takes over the navigator's calls.
 */
#include "client/controller/ControllerFactory.h"
#include "client/model/Routes.h"
#include "client/model/ServerError.h"
#include "engine/core/Scheduler.h"
#include "support/journey/Journey.h"

namespace {

using namespace client;

// Outlives each test, and destructors may write to it late, so the fixture clears it last in its
// constructor.
std::string story;

struct StoryController : BaseController {
  ~StoryController() override { story += "gone "; }
  void exit() override { story += fmt::format("exit{} ", static_cast<int>(getControllerType())); }
};

// Leaves for the mailbox in the middle of its own entry, as a screen does that starts a fight.
struct RestlessController : StoryController {
  // The nested go() replaces this controller while its enter() is still running. The last line
  // then reads the type from the replaced object, which works because its destruction waits for
  // the end of the frame.
  void enter(const route::Bag& bag) {
    BaseController::enter();
    if (bag.page) navigator().go(route::Mail{});
    story += fmt::format("bag{} ", static_cast<int>(getControllerType()));
  }
};

struct QuietController : StoryController {
  void enter(const route::Mail&) {
    BaseController::enter();
    story += "mail ";
  }
  void enter(const route::Battle&) { BaseController::enter(); }
};

// A base class is constructed before the members of the class derived from it, so the launch comes
// before the factory.
struct LaunchedJourney : support::Journey {
  LaunchedJourney() { game.launch(); }
};

struct CoreControllers : LaunchedJourney {
  CoreControllers() {
    factory.add<RestlessController, route::Bag>();
    factory.add<QuietController, route::Mail>();
    factory.add<QuietController, route::Battle>();
    story.clear();
  }

  // Stands in for the game's own.
  ControllerFactory factory;
};

TEST_F(CoreControllers, AReplacedControllerExitsFirstAndLivesUntilTheFrameEnds) {
  navigator().go(route::Bag{.page = 1});
  EXPECT_EQ(story, "exit11 mail bag11 ");
  game.advance(0.01);
  EXPECT_EQ(story, "exit11 mail bag11 gone ");
  EXPECT_TRUE(factory.getCurController<QuietController>());
  EXPECT_FALSE(factory.getCurController<RestlessController>());
}

TEST_F(CoreControllers, ARefusedRouteChangesNothingButSaysSo) {
  navigator().go(route::Battle{});
  story.clear();

  // Talent was not added to this factory, so go() answers false. Battle stays current with its own
  // frame interval, and an exit would have shown up in the story.
  EXPECT_FALSE(navigator().go(route::Talent{}));
  EXPECT_EQ(factory.create(ControllerType::EQUIPMENT_CONTROLLER), nullptr);
  EXPECT_TRUE(game.log().takeError("")) << "a kind without a class is a caller's fault";
  EXPECT_TRUE(navigator().isOn(ControllerType::BATTLE_CONTROLLER));
  EXPECT_TRUE(factory.getCurController<QuietController>());
  EXPECT_DOUBLE_EQ(engine::scheduler().frameInterval(), ControllerFactory::kBattleFrameInterval);
  EXPECT_EQ(story, "");
  game.waitForText("该功能暂未开放");
}

TEST_F(CoreControllers, ServerWordsBecomeTextsAndAnUnknownOneIsShownLiterally) {
  using enum ServerError::Type;
  using testing::FieldsAre;
  EXPECT_THAT(ServerError::GetOrShowDescrible("BANK_MAX_LEVEL", false, TALENT_BLANK),
              FieldsAre(true, "天赋仓库等级满了"));
  EXPECT_THAT(ServerError::GetOrShowDescrible("SYSTEM_ERROR", false, ARENA), FieldsAre(true, "系统错误"));
  EXPECT_THAT(ServerError::GetOrShowDescrible("NOT_OPEN_TIME", false, TALENT_BLANK),
              FieldsAre(false, "系统错误(NOT_OPEN_TIME)"));
  // Percent signs in a server word must reach the screen as they are and not be taken for a
  // format.
  ServerError::GetOrShowDescrible("100%s%n", true, GLOBAL);
  game.waitForText("系统错误(100%s%n)");
}

}  // namespace
