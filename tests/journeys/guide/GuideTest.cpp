/*
 * Feeds small guides, written as protobuf text, into the client's config tables and plays them by
 * taps on a screen of its own. A test calls startGuide to lay down the rows and reset the run,
 * then usually _executeNewBird to show the first step or move on from the one on show. It then
 * reads the outcome from the guide layer, from the shared count of button taps and from the scene.
 * Some tests start a second guide within one run, so the rows of earlier guides are kept until the
 * fixture goes.
 */
#include <google/protobuf/text_format.h>

#include <deque>

#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/manager/GuideManager.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/guide/GuideStep.h"
#include "client/view/component/bars/GameBottomBar.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/guide/GuideLayer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "protocol/player.pb.h"
#include "standin/player/Player.h"
#include "support/journey/Journey.h"

using namespace client;
using namespace engine;

namespace {

// Guides of the test's own, on a screen with two buttons: components 1 and 2.
class FrameworkJourney : public support::Journey {
protected:
  // The route is taken first and its view then replaced, so the scene is set up as on the main
  // stage while the test's own buttons are all there is to guide to.
  void SetUp() override {
    game.loginAs(players::fresh());
    navigator().go(route::MainStage{});
    runningScene().getDisplayContainer().removeAllChildren();
    const auto screen = make<Layer>();
    screen->add<Sprite>("regist/loadingBg.png")->setPosition(screenCenter());
    // Tests tap these two points by their coordinates when the mask should stop the tap, so moving
    // a button means changing those taps too.
    for (const auto& [id, at] : {std::pair{1, Vec2(200, 260)}, {2, Vec2(556, 740)}}) {
      const auto button = Layouts::Instance().create<Button>("button", {{"style", "red"}, {"text", "出征"}});
      screen->addChild(button)->setPosition(at);
      button->setName("button" + std::to_string(id));
      // Both buttons add to one count, so an unchanged count proves that a tap reached neither.
      button->tapped.connect(this, [this] { ++taps; });
    }
    _screen = screen.get();
    runningScene().replaceView(screen);
    game.advance(3);
  }

  // Starts guide 7, whose steps count from 1.
  void startGuide(const std::vector<std::string>& steps, const std::string& condition = "") {
    // Both tables are emptied, so guide 7 is the only one that can run. The buttons are looked up
    // on the fixture's screen at the end, so a test that shows another screen must call this
    // before it leaves.
    auto& config = AllConfig::Instance();
    config.findTable("course")->clear();
    config.findTable("guide")->clear();
    // The tables are given the addresses of these messages. A deque grows at its end without
    // moving its elements, so the addresses hold through further steps and guides, where a vector
    // could move them.
    auto& guide = _guides.emplace_back();
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(condition, &guide));
    // Parsing clears the message first, so the id has to be set after it.
    guide.set_id(7);
    for (const auto& text : steps) {
      auto& step = _steps.emplace_back();
      ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString("ui_id: 4 " + text, &step));
      // The id is taken before the step is added to the guide: with no steps yet it is 0 + 1 = 1,
      // for the next one 1 + 1 = 2.
      step.set_id(guide.stepid_size() + 1);
      guide.add_stepid(step.id());
      config.findTable("course")->put(step.id(), &step);
    }
    config.findTable("guide")->put(guide.id(), &guide);
    Guide::Instance().setCurGuideInfoById(0);
    for (const int id : {1, 2}) _registNewBirdComponent(id, _screen->find("button" + std::to_string(id)));
  }

  // Steps count from 1, so 0 can only mean that no guide layer is there.
  int shownStep() { return game.find<GuideLayer>() ? game.find<GuideLayer>()->getStepId() : 0; }
  void picture(const std::string& name) {
    // The wait is part of what the tests rely on: the checks and taps after a picture also see the
    // scene 0.8 seconds later.
    game.advance(0.8);
    game.picture("framework/guide-" + name);
  }

  int taps = 0;

private:
  // Weak, as the scene owns the view: a test may replace it, and this must not keep it alive.
  base::Weak<Node> _screen;
  std::deque<cfg::GuideConfig> _guides;
  std::deque<cfg::CourseConfig> _steps;
};

TEST_F(FrameworkJourney, AGuideLeadsThroughEveryKindOfLayerAndIsSavedOnce) {
  startGuide(
      {"range_type: 2 desciption: '主公，黄巾四起，百姓流离。妾身愿随军左右，助主公招贤纳士，平定天下！' "
       "desciption2: '点击屏幕继续'",
       "component_id: 1 effect: 2 desciption: '将士已整装待发，请主公"
       "<color><value>11736335</>下令出征</>！' desciption2: '点击出征'",
       "component_id: 2 effect: 2 desciption: '再点一下这里。'",
       "frame_type: 1 range_type: 2 newsystem_icon: 3012502 newsystem_title: '点将台' "
       "newsystem_text: '点将台已经建成。每日都可免费招募武将，天下英雄尽入主公帐下！'",
       "frame_type: 2 range_type: 2 newsystem_icon: 3012502",
       "range_type: 1 global_range_id: 4 effect: 1 is_weak: 1"});
  EXPECT_TRUE(_executeNewBird().isShown);
  picture("words");
  EXPECT_FALSE(game.shows("guideFinger"));
  EXPECT_FALSE(game.shows("campaignHint"));
  // Button 1 lies under this point. The words take the tap and pass to step 2, while the button
  // hears nothing.
  game.tapAt({200, 260});
  EXPECT_EQ(taps, 0);

  picture("hole");
  // Button 2 lies here, outside the hole over button 1, so the step stays at 2.
  game.tapAt({556, 740});
  EXPECT_EQ(shownStep(), 2);
  game.tap("button1");
  EXPECT_EQ(taps, 1);
  picture("mirrored");
  // A negative scale is the finger flipped: button 2 stands at x = 556, near the right edge, where
  // button 1 stood at 200.
  EXPECT_LT(game.node("guideFinger").scaleX(), 0);
  game.tap("button2");

  picture("new-feature");
  game.tap("bn_confirm");
  picture("picture");
  // The picture step goes on with a tap anywhere, again without pressing button 1 beneath it: the
  // count stays at one tap for each button.
  game.tapAt({200, 260});
  EXPECT_EQ(taps, 2);

  picture("bottom-menu");
  EXPECT_FALSE(game.shows("guideBubble"));
  EXPECT_TRUE(runningScene().getBottomBlock().getIsScrollLock());
  game.tap("bottomEntry3");
  // The server keeps the id of the finished guide, 7, not the number of its last step, 6.
  EXPECT_EQ(game.serverPlayer().state().newbird_step(), 7);
  EXPECT_EQ(Guide::Instance().getGuideLayer(), nullptr) << "a finished guide shows nothing more";
}

TEST_F(FrameworkJourney, OneTapPassesOneGuideStepThoughItsButtonRunsTheGuideToo) {
  startGuide({"component_id: 1", "component_id: 2", "range_type: 2"});
  // The tap now has two ways to move the guide on: through the layer and through this handler.
  // Counted twice, it would end at step 3.
  game.node<Button>("button1").tapped.connect(this, [] { _executeNewBird(); });
  _executeNewBird();
  game.tap("button1");
  EXPECT_EQ(shownStep(), 2);
  // With a step on show, a further call passes it, here from 2 to 3.
  _executeNewBird();
  EXPECT_EQ(shownStep(), 3);
}

TEST_F(FrameworkJourney, AGuideStepWaitsForItsConditionItsNodeAndTheTouchFlag) {
  // The condition belongs to the guide's row, not to a step, and holds back the whole guide.
  startGuide({"range_type: 2"}, "value: 2");
  EXPECT_FALSE(_executeNewBird().isShown);

  startGuide({"component_id: 9 skip_ui_id: 4", "component_id: 111002", "component_id: 9 skip_ui_id: 4"});
  // Component 9 is not registered, and skip_ui_id lets the run pass over step 1. Step 2 has no
  // such leave, so it is returned as the current step but waits, without a layer, for its node.
  EXPECT_EQ(_executeNewBird().step->getStepId(), 2);
  EXPECT_EQ(shownStep(), 0);
  runningScene().addChildView(PopupView::createTextPopup("出征吗？", {}))->growIn();
  // The popup has brought component 111002, yet the step belongs to another screen than the bag,
  // and then the touch flag holds it back. Only with both in order is it shown.
  EXPECT_FALSE(_executeNewBird(ControllerType::BAG_CONTROLLER).isShown);
  Guide::Instance().setGuideLayerTouchEnabled(false);
  EXPECT_FALSE(_executeNewBird().isShown);
  Guide::Instance().setGuideLayerTouchEnabled(true);
  EXPECT_TRUE(_executeNewBird().isShown);

  // The hole ends up over the button, although the popup was still growing when the step was shown.
  picture("over-popup");
  // 4 is the ui_id that startGuide writes into each row, and components are kept by screen.
  const auto& components = Guide::Instance().getGuideManagerTable(ControllerType{4}).components;
  const Vec2 miss =
      game.find<GuideLayer>()->getMaskRect().center() - components.at(111002)->worldBounds().center();
  EXPECT_LT(miss.length(), 1);
  EXPECT_FALSE(_executeNewBird().isShown) << "a skipped last step ends the run";
}

// Under the mask, a popup that was open could be neither used nor closed, and it took the taps in the hole.
TEST_F(FrameworkJourney, AStepClosesThePopupsThatItsMaskWouldBlockButNotAnAlert) {
  const auto popups = [] {
    return support::sight::shownNodes([](const Node& node) { return node.name() == "TextPopup"; }).size();
  };
  startGuide({"component_id: 1", "component_id: 2"});
  runningScene().addChildView(PopupView::createTextPopup("出征吗？", {}))->growIn();
  EXPECT_TRUE(_executeNewBird().isShown);
  // No time passes between the call and this count, so the popup has to be gone at once, not after
  // an animation.
  EXPECT_EQ(popups(), 0);
  game.tap("button1");
  EXPECT_EQ(taps, 1);

  startGuide({"component_id: 2"});
  // The third argument makes this an alert, which the step leaves open.
  runningScene().addChildView(PopupView::createTextPopup("网络不稳。", {}, true))->growIn();
  EXPECT_TRUE(_executeNewBird().isShown);
  EXPECT_EQ(popups(), 1);
  game.tap("leftMenuItem");
  EXPECT_EQ(popups(), 0);
}

// The guided button asked a question that no step had foreseen, whose buttons lay under the mask: it could be
// neither answered nor closed. An alert with one button stays answerable through the mask, which stays.
TEST_F(FrameworkJourney, AStepGivesWayToAQuestionThatItsButtonAsksButNotToAnAlert) {
  // Component 9 is registered nowhere in this test, so no second step can show a layer that would
  // be taken for the first one's.
  startGuide({"component_id: 1", "component_id: 9"});
  int answers = 0;
  game.node<Button>("button1").tapped.connect(this, [this, &answers] {
    runningScene()
        .addChildView(
            PopupView::createTextPopup("阵中还没有武将，是否前往布阵？", {this, [&answers] { ++answers; }}))
        ->growIn();
  });
  game.node<Button>("button2").tapped.connect(this, [] {
    runningScene().addChildView(PopupView::createTextPopup("网络不稳。", {}, true))->growIn();
  });
  EXPECT_TRUE(_executeNewBird().isShown);
  game.tap("button1");
  picture("question");
  EXPECT_EQ(Guide::Instance().getGuideLayer(), nullptr) << "the step has given way";
  EXPECT_FALSE(runningScene().getBottomBlock().getIsScrollLock());
  game.tap("leftMenuItem");
  // The count proves that the question's own button got the tap, which a mask left in place would
  // have stopped.
  EXPECT_EQ(answers, 1);

  startGuide({"component_id: 2", "component_id: 9"});
  EXPECT_TRUE(_executeNewBird().isShown);
  game.tap("button2");
  game.advance(0.8);
  EXPECT_EQ(shownStep(), 1) << "the alert is answered through the mask, which stays";
  game.tap("leftMenuItem");
  EXPECT_EQ(shownStep(), 1);
}

TEST_F(FrameworkJourney, ANewFeatureConfirmedAtHomeLeavesNoUnseenLayerWhenTheNextStepIsElsewhere) {
  startGuide(
      {"ui_id: 2 frame_type: 1 range_type: 2 newsystem_jump: 1 newsystem_title: '点将台' "
       "newsystem_text: '点将台已经建成。'",
       "range_type: 2"});
  // From here the guide is run by the arrival in the city, not by a call in the test.
  navigator().go(route::Home{});
  game.waitForHome();
  game.waitFor("GuidePopup");
  game.advance(1);
  game.tap("bn_confirm");
  game.advance(0.5);
  EXPECT_EQ(Guide::Instance().getGuideLayer(), nullptr);
  EXPECT_FALSE(runningScene().getBottomBlock().getIsScrollLock());
  // The layer is gone but the progress is kept: step 2 is current and waits for its own screen.
  EXPECT_EQ(Guide::Instance().getCurrentGuideInfo()->getCurrentStep()->getStepId(), 2);
}

// A drag before the step had carried the guided flag out of the map's window, and the mask holds the map
// still.
TEST_F(FrameworkJourney, AStepBringsItsNodeBackIntoItsScrollViewsWindow) {
  // The map can move by 640 - 2000 = -1360 at most. A flag at 1800 then stands at 1800 - 1360 =
  // 440, inside the window of 640. One at 300 is in view with the map at 0.
  for (const auto& [at, expectedOffset] : {std::pair{1800.f, -1360.f}, {300.f, 0.f}}) {
    Node& screen = *game.node("button1").parent();
    auto* window = screen.add<ScrollView>(Size(640, 300), Direction::Horizontal);
    window->setPosition({0, 400});
    const auto map = make<Node>();
    map->setSize({2000, 300});
    window->setContainer(map);
    auto* flag =
        map->addChild(Layouts::Instance().create<Button>("button", {{"style", "red"}, {"text", "1-1"}}));
    flag->setPosition({at, 150});
    flag->setName("flag");
    flag->tapped.connect(this, [this] { ++taps; });

    startGuide({"component_id: 3", "range_type: 2"});
    _registNewBirdComponent(3, flag);
    EXPECT_TRUE(_executeNewBird().isShown);
    EXPECT_EQ(window->offset().x, expectedOffset) << "a flag at " << at;
    EXPECT_TRUE(window->worldBounds().contains(game.find<GuideLayer>()->getMaskRect()));
    if (at > 1000) picture("scrolled-into-view");
    game.tap("flag");
    EXPECT_EQ(shownStep(), 2) << "a flag at " << at;
    // The next pass adds another flag of the same name, so this one has to go first.
    window->removeFromParent();
  }
  EXPECT_EQ(taps, 2);
}

TEST_F(FrameworkJourney, ATapThatASpinnerStopsPassesNoGuideStep) {
  startGuide({"component_id: 1", "component_id: 2"});
  _executeNewBird();
  runningScene().showSpinner();
  // The point is inside the hole of step 1, so only the spinner can be what stops the tap.
  game.tapAt({200, 260});
  notifications().post(EventType::RECONNETING);
  game.tapAt({200, 260});
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(shownStep(), 1);
}

TEST_F(FrameworkJourney, TheGuideSilencesTheCampaignHintAndStandsBackForHelp) {
  startGuide({"component_id: 1", "component_id: 2"});
  EXPECT_TRUE(runningScene().find("campaignHint"));
  _executeNewBird();
  game.advance(0.5);
  EXPECT_FALSE(runningScene().find("campaignHint"));

  runningScene().addChildView(make<HelpView>());
  // Help takes the layer away at once. The tap that closes it brings step 2, not step 1 again.
  EXPECT_EQ(shownStep(), 0);
  game.tapAt({300, 300});
  EXPECT_EQ(shownStep(), 2);
  runningScene().addChildView(make<HelpView>());  // The client may close while it is open.
}

TEST_F(FrameworkJourney, TheBackKeyCannotLeaveAGuideStepBehind) {
  struct Framed : ViewWithEave {
    void onBackHandler() override { ++backs; }
    int backs = 0;
  };
  // The guide is started before the screen is replaced, as startGuide still needs the fixture's
  // buttons.
  startGuide({"range_type: 2 is_weak: 1"});
  const auto screen = make<Framed>();
  runningScene().replaceView(screen);
  _executeNewBird();
  game.back();
  EXPECT_EQ(screen->backs, 0);
  // This tap passes the only step, and after it the back key reaches the screen again.
  game.tapAt({300, 300});
  game.back();
  EXPECT_EQ(screen->backs, 1);
}

TEST_F(FrameworkJourney, AGuidedCardMoveWaitsForItsScreen) {
  struct Editor : base::Owner {
    std::pair<int, int> move;
  } editor;
  startGuide({"range_type: 5 range_pos_offset: [2, 6]", "range_type: 3 range_pos_offset: [2, 6]"});
  // Nobody listens for the card move yet, so nobody marks the tip as shown and the step has to
  // wait. The listener below sets isShown, which is what lets the step count as shown.
  EXPECT_FALSE(_executeNewBird().isShown);
  BattleFormation::Instance().cardMoveTipped().connect(&editor, [&](CardMoveTip& tip) {
    editor.move = {tip.fromCell, tip.toCell};
    tip.isShown = true;
  });
  EXPECT_TRUE(_executeNewBird().isShown);
  EXPECT_EQ(editor.move, std::pair(2, 6));
  EXPECT_FALSE(_executeNewBird().isShown);
}

// A malformed row throws, unlike a step whose node is merely absent, which waits. Each row is a
// guide of its own, so one fault cannot hide the next; the reason need only be part of the
// message.
TEST_F(FrameworkJourney, AFaultyGuideStepStopsTheRunWithItsReason) {
  for (const auto& [row, reason] :
       {std::pair{"range_type: 4", "Invalid range type: 4"},
        {"range_type: 1 global_range_id: 5", "Invalid global range id:5"},
        {"component_id: 1 touch_size: 5", "Touch size must have two params,now has 1"},
        {"range_type: 3", "must has two params"},
        {"range_type: 5 range_pos_offset: [3, 3]", "can't be same"},
        {"range_type: 2 frame_type: 3", "unexpected frame type: 3"}}) {
    startGuide({row});
    EXPECT_THAT([] { _executeNewBird(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
  }
}

}  // namespace
