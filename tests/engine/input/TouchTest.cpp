/*
 * Checks which listeners hear a touch, in which order, and which one gets the back key. Listeners
 * write to one shared string, so a single comparison covers both the order and the silence of the
 * others. The tap helper empties that string first, while tests that press, release or go back by
 * themselves read all that has gathered.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "support/driver/Stage.h"

namespace engine {
namespace {

struct EngineTouch : testing::Test {
  // Writes its letter when a touch begins, the capital when it ends, and '!' when it is cancelled.
  TouchListener& record(Node& node, char letter, int priority, bool swallows = false, bool claims = true) {
    // The began handler writes its letter and then returns claims. A listener that declines
    // therefore still leaves its small letter but gets no capital, like 'a' in "wabB".
    return listenToTouches(node,
                           {.priority = priority,
                            .swallows = swallows,
                            .began = [=, this](const Touch&) { return heard += letter, claims; },
                            .ended = [=, this](const Touch&) { heard += static_cast<char>(toupper(letter)); },
                            .cancelled = [this](const Touch&) { heard += '!'; }});
  }
  Node& child() { return *stage.scene().add(); }
  std::string tap() {
    heard.clear();
    stage.tapAt({10, 10});
    return heard;
  }

  std::string heard;
  support::Stage stage;
};

TEST_F(EngineTouch, LowerPriorityGoesFirstAndThenTheLaterListener) {
  Node& front = child();
  // The z-order does not help this node: priority 1 puts its listener behind those at 0.
  front.setZOrder(100);
  record(front, 'a', 1);
  TouchListener& b = record(child(), 'b', 0);
  record(child(), 'c', 0);
  record(child(), 'd', -5);
  EXPECT_EQ(tap(), "dcbaDCBA");

  // The value is unchanged, but setting it makes b the latest of its priority, so it now goes
  // before c.
  b.setPriority(0);
  EXPECT_EQ(tap(), "dbcaDBCA");
}

TEST_F(EngineTouch, OnATieLaterMeansLaterOnStageAndChildrenGoBeforeTheirAncestors) {
  const NodePtr popup = make<Node>();
  record(*popup->add(), 'b', 0);
  record(child(), 's', 0);
  // The popup's child got its listener before 's' did, yet it counts as later because the popup
  // enters the stage after it. The listener added last, on the popup itself, still comes after the
  // child's.
  stage.scene().addChild(popup);
  record(*popup, 'p', 0);
  EXPECT_EQ(tap(), "bpsBPS");
}

TEST_F(EngineTouch, OnlyAClaimSwallows) {
  watchTouches(child(), -3, [this](const Touch&) { heard += 'w'; });
  // It would swallow, but it declines the touch, so 'b' still hears it. 'b' claims and swallows,
  // which keeps 'c' silent.
  record(child(), 'a', -2, true, false);
  record(child(), 'b', -1, true);
  record(child(), 'c', 0);
  EXPECT_EQ(tap(), "wabB");
}

TEST_F(EngineTouch, HiddenDisabledAndOffStageListenersHearNothing) {
  Node& hidden = child();
  hidden.setVisible(false);
  // This node is itself visible; its parent is not. All three silent listeners swallow and stand
  // ahead of 'a', so one that wrongly heard the tap would show in the string.
  record(*hidden.add(), 'h', 0, true);
  record(child(), 'd', 0, true).setEnabled(false);
  const NodePtr loose = make<Node>();
  record(*loose, 'l', 0, true);
  record(child(), 'a', 1);
  EXPECT_EQ(tap(), "aA");
}

TEST_F(EngineTouch, AHandlerMayRemoveItsOwnBranchOrThrow) {
  Node& popup = child();
  // The release reaches this listener first. It takes the popup away, so 'p' gets a cancel instead
  // of an end, and the exception is logged without keeping 'a' from its capital. The 'n' listener
  // joins during the release and is first heard on the next tap.
  listenToTouches(*popup.add(), {.priority = -1, .ended = [&](const Touch&) {
                                   popup.removeFromParent();
                                   record(child(), 'n', 5);
                                   throw std::runtime_error("broken handler");
                                 }});
  record(popup, 'p', 0);
  record(child(), 'a', 1);
  EXPECT_EQ(tap(), "pa!A");
  EXPECT_TRUE(stage.log().takeError("broken handler"));
  EXPECT_EQ(tap(), "anAN");
}

TEST_F(EngineTouch, AClaimantMayBeDestroyedUnderTheFinger) {
  Node& node = child();
  record(node, 'a', 0);
  TouchDispatcher::Instance().press({1, 1});
  // The node leaves while its touch is held, and a frame passes before the finger lifts. The
  // release then finds no handler to call: neither a capital nor '!' follows.
  node.removeFromParent();
  stage.advance(0.1);
  TouchDispatcher::Instance().release({50, 50});
  EXPECT_EQ(heard, "a");
}

TEST_F(EngineTouch, TheBackKeyGoesToTheLatestListenerThatShows) {
  Node& popup = child();
  listenToBackKey(child(), [this] { heard += 's'; });
  // This listener was added last and so gets the first key, although its node entered the stage
  // first. With the popup gone, the second key falls to 's'.
  listenToBackKey(popup, [&] {
    heard += 'p';
    popup.removeFromParent();
  });
  stage.back();
  stage.back();
  EXPECT_EQ(heard, "ps");
}

}  // namespace
}  // namespace engine
