/*
 * Exercises the scene tree inside a running engine: drawing order, coordinate conversion, enter
 * and exit callbacks, and the time kept by actions and timers. Callbacks append words to the
 * fixture's `events`, so one string comparison checks both which of them ran and in what order.
 * The tests move time themselves through step and advance, and several change the tree from within
 * its own callbacks.
 */
#include "Stage.h"
#include "base/Weak.h"

namespace engine {
namespace {

class EngineNode : public Stage {
protected:
  // Logs + on entering, - on exiting and x on cleanup, so removal for good reads "-name" and later
  // "xname".
  void watch(Node* node, const std::string& name) {
    node->entered.connect(node, note("+" + name));
    node->exited.connect(node, note("-" + name));
    node->cleanedUp.connect(node, note("x" + name));
  }
};

TEST_F(EngineNode, ChildrenStandByZAndTheLatestOfEqualsIsInFront) {
  const auto order = [this] {
    std::string names;
    for (const auto& child : scene->children()) names += child->name();
    return names;
  };
  for (const auto& [name, z] : {std::pair{"a", 1}, {"b", -2}, {"c", 1}, {"d", 0}}) {
    scene->addChild(make<Node>(), z)->setName(name);
  }
  // By z: b at -2, d at 0, then a and c at 1 in order of arrival.
  EXPECT_EQ(order(), "bdac");
  // The z is unchanged, yet setting it counts as a new arrival and puts a in front of c.
  scene->find("a")->setZOrder(1);
  EXPECT_EQ(order(), "bdca");
  // Adding a child again moves it to the front of its equals and keeps its z of 1; at z 0 it would
  // land before a.
  scene->addChild(scene->find("c"));
  EXPECT_EQ(order(), "bdac");
}

TEST_F(EngineNode, PointsConvertThroughAnchorScaleRotationAndSkew) {
  const struct {
    const char* what;
    std::function<void(Node&)> arrange;
    Vec2 topRight;
  } cases[] = {
      {"centred", [](Node&) {}, {120, 110}},
      {"anchor ignored", [](Node& n) { n.setIgnoreAnchor(true); }, {140, 120}},
      {"anchor ignored, still the pivot",
       [](Node& n) { n.setIgnoreAnchor(true), n.setScale(2); },
       {160, 130}},
      {"mirrored", [](Node& n) { n.setScaleX(-1); }, {80, 110}},
      {"scaled, then turned clockwise", [](Node& n) { n.setRotation(90), n.setScaleX(2); }, {110, 60}},
      {"skewed",
       [](Node& n) {
         n.setSkew({45, 0});
       },
       {130, 110}},
      {"turned over", [](Node& n) { n.setFlipAngle(180); }, {80, 110}},
  };
  Node* parent = scene->add();
  // The node's position lands at (60 + 40, 70 + 30) = (100, 100). Centred, its top right corner is
  // half the size further, (120, 110). Scaled and turned, that offset of (20, 10) becomes (40,
  // 10), then (10, -40), giving (110, 60).
  parent->setPosition(60, 70);
  for (const auto& [what, arrange, topRight] : cases) {
    SCOPED_TRACE(what);
    Node* node = parent->add(Size(40, 20));
    node->setAnchor(anchor::kCenter);
    node->setPosition(40, 30);
    arrange(*node);
    EXPECT_THAT(node->toWorld({40, 20}), IsAt(topRight.x, topRight.y));
    EXPECT_THAT(node->toLocal(topRight), IsAt(40, 20));
  }
  // A scale of zero has no inverse, so the hit test must answer false even at the point where
  // everything collapses.
  parent->setScale(0);
  EXPECT_FALSE(parent->children()[0]->containsWorldPoint({60, 70}));
}

TEST_F(EngineNode, ParentsEnterFirstAndExitLast) {
  const auto parent = make<Node>();
  watch(parent.get(), "parent");
  watch(parent->add(), "child");
  scene->addChild(parent);
  parent->removeFromParent();
  // Cleanup follows once both have exited, and runs child first as well.
  EXPECT_EQ(events, "+parent +child -child -parent xchild xparent");
}

TEST_F(EngineNode, ANodeMayRemoveItselfAndItsParentInItsOwnCallback) {
  const base::Weak<Node> parent = scene->add(), child = parent->add();
  child->schedule(0, [&] {
    child->removeFromParent();
    parent->removeFromParent();
    // Both nodes have left the tree, but the child must stay usable until its callback returns.
    child->setPosition(1, 1);
    note("survived")();
  });
  child->schedule(0, note("later timer"));
  parent->run(call(note("later action")));
  engine.step(kFrame);
  EXPECT_EQ(events, "survived");
  // Nothing else kept them alive: the weak pointers are empty once the step ends.
  EXPECT_FALSE(parent || child);
}

TEST_F(EngineNode, TheTreeMayChangeWhileItEntersAndExits) {
  const auto parent = make<Node>();
  Node *first = parent->add(), *second = parent->add();
  watch(second, "second");
  first->entered.connect(first, [&] {
    // The second node leaves before its turn to enter, so it is cleaned up without + or -, while
    // the newcomer still enters.
    second->removeFromParent();
    const auto added = make<Node>();
    watch(added.get(), "added");
    parent->addChild(added);
  });
  // The parent is already being removed here; asking again must not make "added" exit twice.
  first->exited.connect(first, [&] { first->removeFromParent(), parent->removeFromParent(); });
  scene->addChild(parent);
  parent->removeFromParent();
  EXPECT_EQ(events, "xsecond +added -added xadded");
  EXPECT_TRUE(scene->children().empty());
  // A node put under its own descendant would form a cycle.
  EXPECT_THROW(parent->add()->addChild(parent), std::logic_error);
}

TEST_F(EngineNode, TimePausesOffStageAndSurvivesReparenting) {
  const auto node = make<Node>();
  node->run(moveBy(1, {100, 0}));
  node->schedule(0.4, note("tick"));
  engine.advance(5);
  scene->addChild(node);
  engine.advance(0.5);
  // Detaching keeps the action and timer, paused at 0.5 s; the five seconds off stage do not
  // count.
  node->detach();
  engine.advance(5);
  EXPECT_THAT(node->position(), IsAt(50, 0));

  scene->add()->addChild(node);
  scene->addChild(node);
  engine.advance(0.3);
  // Unlike detach, this drops them for good. Stage time was 0.5 + 0.3 = 0.8 s, hence x = 80 and
  // ticks at 0.4 and 0.8.
  node->removeFromParent();
  scene->addChild(node);
  engine.advance(5);
  EXPECT_THAT(node->position(), IsAt(80, 0));
  EXPECT_EQ(events, "tick tick");
}

}  // namespace
}  // namespace engine
