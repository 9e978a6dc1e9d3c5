// A node's actions, timers and tasks. Each is driven by a timer of the scheduler, paused while off stage.
#include <algorithm>

#include "engine/action/RunningAction.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The list is emptied before the first cancel, so the loop never walks a vector that a cancel
// could change.
void cancelAll(std::vector<Timer>& timers) {
  for (Timer& timer : std::exchange(timers, {})) timer.cancel();
}

}  // namespace

// Drops timers that have run out, which keeps the list from growing, and lets the new one start
// paused if the node is off stage.
Timer Node::bind(Timer timer, std::vector<Timer>& list) {
  std::erase_if(list, [](const Timer& held) { return !held.isActive(); });
  timer.setPaused(!_onStage);
  return list.emplace_back(timer);
}

void Node::run(Action action, int tag) { startAction(std::move(action), tag, {}); }

Wait Node::play(Action action, int tag) {
  Wait ended;
  // The resumer travels as onEnd, so the wait ends both when the action finishes and when it is
  // stopped.
  startAction(std::move(action), tag, ended.resumer());
  return ended;
}

void Node::startAction(Action action, int tag, std::function<void()> onEnd) {
  const auto running = std::make_shared<RunningAction>(*this, std::move(action), tag, std::move(onEnd));
  // The callback holds the action weakly, as _actions is its owner. The locked pointer then keeps
  // it alive through the erase below until onEnd has run.
  running->timer = scheduler().everyFrame({this, [this, weak = std::weak_ptr(running)](double dt) {
                                             const auto action = weak.lock();
                                             if (!action || !action->advance(dt)) return;
                                             // The action leaves the list before onEnd runs, so
                                             // onEnd already finds it gone and may start another
                                             // with the same tag.
                                             action->stop();
                                             std::erase(_actions, action);
                                             if (action->onEnd) action->onEnd();
                                           }});
  running->timer.setPaused(!_onStage);
  _actions.push_back(running);
}

void Node::stopActionsIf(const std::function<bool(const RunningAction&)>& matches) {
  // Walks a copy, because the loop erases from _actions.
  for (const auto& action : std::vector(_actions)) {
    if (!matches(*action)) continue;
    action->stop();
    std::erase(_actions, action);
    // Whoever waits for it goes on in the next frame, not in the middle of the caller's work.
    if (action->onEnd) bind(scheduler().after(0, {this, action->onEnd}), _waits);
  }
}

void Node::stopAction(int tag) {
  stopActionsIf([tag](const RunningAction& action) { return action.tag == tag; });
}

void Node::stopAllActions() {
  stopActionsIf([](const RunningAction&) { return true; });
}

bool Node::hasActions() const { return !_actions.empty(); }

bool Node::hasAction(int tag) const {
  return std::ranges::any_of(_actions, [tag](const auto& action) { return action->tag == tag; });
}

void Node::unscheduleAll() { cancelAll(_timers); }

Wait Node::wait(double seconds) {
  Wait passed;
  bind(scheduler().after(seconds, {this, passed.resumer()}), _waits);
  return passed;
}

void Node::startTask(Task<> task) {
  // Finished tasks are swept out only here, when the next one starts.
  std::erase_if(_tasks, [](const Task<>& held) { return held.isDone(); });
  _tasks.emplace_back(std::move(task)).start();
}

// Covers what is already running; timers made later take their state from _onStage.
void Node::setTimePaused(bool paused) {
  for (const auto& action : _actions) action->timer.setPaused(paused);
  for (Timer& timer : _timers) timer.setPaused(paused);
  for (Timer& timer : _waits) timer.setPaused(paused);
}

// Ends everything without calling any onEnd, unlike stopActionsIf. Tasks go first, so none is left
// to be resumed while the actions and waits they may depend on are taken down.
void Node::endTime() {
  std::exchange(_tasks, {}).clear();
  for (const auto& action : std::exchange(_actions, {})) action->stop();
  cancelAll(_timers);
  cancelAll(_waits);
}

}  // namespace engine
