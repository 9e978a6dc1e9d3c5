/*
 * Runs actions on one bare node and checks where it stands and which callbacks ran at chosen
 * moments. The stage that the fixture extends supplies the scene, the engine that moves time on,
 * the log and the text that callbacks write to. Several tests use one long step in place of many
 * short ones, to show that the result does not depend on the length of a frame.
 */
#include "Stage.h"

namespace engine {
namespace {

class EngineAction : public Stage {
protected:
  Node* node = scene->add();
};

TEST_F(EngineAction, PathsPassTheirMiddleAndEndOnTheMark) {
  // Every case starts at (10, 10) and lasts one second, so middle shows the easing at 0.5. For
  // easeIn with rate 2 that is 0.25, and a move of 100 stands at 35. The elastic easing overshoots
  // to 1 + 1/32: a move of 32 goes 33, to 43. In the sequence the move fills the last half, so the
  // surplus doubles to 1/16 and gives 44.
  const struct {
    Action action;
    Vec2 middle, end;
  } cases[] = {
      {moveTo(1, {110, 0}), {60, 5}, {110, 0}},
      {jumpBy(1, {100, 0}, 40, 1), {60, 50}, {110, 10}},
      {bezierBy(1, {0, 80}, {80, 80}, {80, 0}), {50, 70}, {90, 10}},
      {easeIn(moveBy(1, {100, 0}), 2), {35, 10}, {110, 10}},
      {easeOut(moveBy(1, {100, 0}), 0.5), {35, 10}, {110, 10}},
      {easeBounceOut(moveBy(1, {64, 0})), {59, 10}, {74, 10}},
      {easeExponentialOut(moveBy(1, {32, 0})), {41, 10}, {42, 10}},
      {easeElasticOut(moveBy(1, {32, 0}), 1), {43, 10}, {42, 10}},
      {easeElasticOut(sequence(delay(0.5), spawn(moveBy(0.5, {32, 0}), delay(0.1))), 1), {44, 10}, {42, 10}},
      {easeSineInOut(repeat(moveBy(0.25, {10, 0}), 4)), {30, 10}, {50, 10}},
      {spawn(moveBy(0.5, {20, 0}), moveBy(1, {0, 40}), moveBy(1, {-10, 0})), {25, 30}, {20, 50}},
  };
  for (const auto& [action, middle, end] : cases) {
    SCOPED_TRACE(testing::PrintToString(middle));
    node->setPosition(10, 10);
    node->run(action);
    engine.advance(0.5);
    EXPECT_THAT(node->position(), IsAt(middle.x, middle.y));
    engine.advance(0.5);
    EXPECT_THAT(node->position(), IsAt(end.x, end.y));
    EXPECT_FALSE(node->hasActions());
  }
}

TEST_F(EngineAction, MovesOnOneNodeAddUpAndFollowTheTimeScale) {
  const Action step = moveBy(1, {100, 0});
  // At double speed each quarter second counts as half: the first run covers 50 alone, then both
  // cover 50 each, 150 in all. Each run of the shared action keeps its own progress.
  scheduler().setTimeScale(2);
  node->run(step);
  engine.advance(0.25);
  node->run(step);
  engine.advance(0.25);
  EXPECT_THAT(node->position(), IsAt(150, 0));
}

TEST_F(EngineAction, RotateToTakesTheShortWayAndFadesStartWhereTheySay) {
  node->setRotation(350);
  node->setOpacity(100);
  node->run(spawn(rotateTo(1, 10), sequence(fadeTo(1, 200), fadeOut(1))));
  engine.advance(0.5);
  // The way from 350 to 10 leads forward through 360, which reads as 0 at the middle.
  EXPECT_NEAR(node->rotation(), 0, 0.01);
  EXPECT_EQ(node->opacity(), 150);
  engine.advance(0.7);
  // The fade out starts from full opacity, not from the 200 reached before: after 0.2 seconds of
  // it, 255 * 0.8 = 204 is left.
  EXPECT_EQ(node->opacity(), 204);
}

TEST_F(EngineAction, ALongFrameSkipsNoStepAndLosesNoTime) {
  node->run(sequence(call(note("a")), repeat(sequence(moveBy(0.1, {1, 0}), call(note("b"))), 2),
                     repeatForever(moveBy(0.3, {0, 30}))));
  engine.step(1);
  EXPECT_EQ(events, "a b b");
  // The two short moves use 0.2 seconds, and the endless one gets the other 0.8: two rounds of 30
  // and two thirds of a third, 80 in all.
  EXPECT_THAT(node->position(), IsAt(2, 80));
}

TEST_F(EngineAction, AStopFromWithinEndsWhatTakesTime) {
  // The sequence stops itself by its number, 7, in its first step. The move after it never starts,
  // so the last call is not reached.
  node->run(sequence(call([&] { node->stopAction(7); }), moveBy(0.1, {9, 9}), call(note("never"))), 7);
  // An endless repeat of something that takes no time runs once a frame; otherwise the step would
  // not end.
  node->run(repeatForever(call(note("frame"))));
  // The call still runs after the node has removed itself, since it takes no time.
  scene->add()->run(sequence(delay(0.1), removeSelf(), call(note("removed"))));
  engine.step(1);
  engine.step(1);
  EXPECT_EQ(events, "frame removed frame");
  EXPECT_THAT(node->position(), IsAt(0, 0));
}

TEST_F(EngineAction, AnExceptionEndsOnlyItsCallback) {
  node->run(sequence(call([] { throw std::runtime_error("slipped"); }), call(note("went on"))));
  // The tween would last 9 seconds, but its first exception ends it, so the node has no action
  // left after one frame. The sequence above goes on past its failed call.
  node->run(tween(9, [](float) { throw std::runtime_error("tripped"); }));
  engine.step(kFrame);
  EXPECT_TRUE(log.takeError("slipped") && log.takeError("tripped"));
  EXPECT_EQ(events, "went on");
  EXPECT_FALSE(node->hasActions());
}

}  // namespace
}  // namespace engine
