/*
 * Runs coroutine tasks that wait on nodes and actions, and checks how results, cancellation and
 * exceptions pass through nested tasks. Tests combine the fixture's small coroutines, such as
 * strike inside fight or after inside nest, and read their progress from `events`. A task is
 * either held and started by the test or handed to a node with startTask.
 */
#include "Stage.h"

namespace engine {
namespace {

class EngineTask : public Stage {
protected:
  Task<int> strike(double seconds) {
    // A shared_ptr runs its deleter even for null, so this notes when the coroutine's locals are
    // destroyed, whether it finished or was cancelled.
    const std::shared_ptr<void> local(nullptr, [unwound = note("unwound")](void*) { unwound(); });
    co_await node->wait(seconds);
    co_await node->play(moveBy(seconds, {10, 0}));
    co_return 7;
  }
  Task<> fight() {
    const int damage = co_await strike(0.2);
    note(std::to_string(damage))();
  }
  Task<> playThenNote(Action action) {
    co_await node->play(action);
    note("resumed")();
  }
  Task<> after(Wait wait, std::function<void()> work) {
    co_await wait;
    work();
  }
  Task<> nest(Task<> inner) {
    co_await inner;
    note("outer")();
  }

  Node* node = scene->add();
  Task<> task;
};

TEST_F(EngineTask, NestedTasksWaitOnNodesAndHandResultsUp) {
  task = fight();
  task.start();
  // The strike takes 0.2 s of waiting and 0.2 s of moving, so it is still under way at 0.35 and
  // done at 0.4.
  engine.advance(0.35);
  EXPECT_FALSE(task.isDone());
  engine.advance(0.05);
  EXPECT_EQ(events, "unwound 7");
  EXPECT_TRUE(task.isDone());
}

TEST_F(EngineTask, CancellingInMidWaitUnwindsAndNeverResumes) {
  task = fight();
  task.start();
  scene->add()->startTask(fight());
  engine.advance(0.3);
  task.cancel();
  // Removing the node cancels the task it was given, just as cancel does for the held one.
  scene->children().back()->removeFromParent();
  EXPECT_EQ(events, "unwound unwound");
  engine.advance(1);
  EXPECT_EQ(events, "unwound unwound");
}

TEST_F(EngineTask, ATaskMayCancelItself) {
  Wait ended;
  // This wait is over before any task awaits it, so both a pending and a finished wait are tried.
  // The work runs to its end after cancelling, but "outer" never follows.
  ended.resumer()();
  for (const Wait& wait : {node->wait(0.1), ended}) {
    task = nest(after(wait, [this] { task.cancel(), note("inner")(); }));
    task.start();
    engine.advance(1);
  }
  node->startTask(nest(after(node->wait(0.1), [this] { node->removeFromParent(), note("inner")(); })));
  engine.advance(1);
  EXPECT_EQ(events, "inner inner inner");
}

TEST_F(EngineTask, AWaitOutlastsAStoppedActionButNotItsNode) {
  scene->startTask(playThenNote(delay(9)));
  scene->startTask(after(node->wait(0.5), note("waited")));
  node->stopAllActions();
  // Stopping the action releases its task, but not within the call itself.
  EXPECT_EQ(events, "");
  engine.advance(0.5);
  EXPECT_EQ(events, "resumed waited");

  events.clear();
  // These tasks belong to the scene, so removing the node at 0.1 s ends the wait on it and not the
  // tasks.
  scene->startTask(after(node->wait(0.5), note("never")));
  scene->startTask(playThenNote(sequence(fadeOut(0.1), removeSelf())));
  engine.advance(1);
  EXPECT_EQ(events, "resumed");
}

TEST_F(EngineTask, AnExceptionClimbsTheNestToTheErrorHandler) {
  node->startTask(nest(after(node->wait(0), [] { throw std::runtime_error("no such card"); })));
  engine.step(kFrame);
  EXPECT_TRUE(log.takeError("no such card"));
  EXPECT_EQ(events, "");
}

Task<int> one() { co_return 1; }

Task<> countTo(int limit, int& count) {
  while (count < limit) count += co_await one();
}

TEST_F(EngineTask, ALongRunWithoutWaitsDoesNotDeepenTheStack) {
  int count = 0;
  // No time is advanced: all 50000 awaits finish inside startTask, and would pile up if each
  // resumed the next by a nested call.
  node->startTask(countTo(50000, count));
  EXPECT_EQ(count, 50000);
}

}  // namespace
}  // namespace engine
