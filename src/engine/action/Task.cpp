/*
 * Runs and cancels coroutine tasks, whose nest shares one chain. Starting a task or calling a
 * Wait's resumer enters the chain, and coroutines cancelled while it runs are destroyed once
 * control comes back.
 */
#include "engine/action/Task.h"

#include "base/Errors.h"

namespace engine {
namespace detail {

void TaskChain::resume(std::coroutine_handle<> coroutine) {
  running = true;
  coroutine.resume();
  running = false;
  for (const auto handle : std::exchange(doomed, {})) handle.destroy();
}

void TaskPromise::unhandled_exception() {
  error = std::current_exception();
  if (isRoot) base::guarded([this] { std::rethrow_exception(error); });
}

void TaskPromise::start(std::coroutine_handle<> self) {
  if (chain) return;
  isRoot = true;
  // The local copy keeps the chain alive if the promise is destroyed during resume.
  const auto started = chain = std::make_shared<TaskChain>();
  started->resume(self);
}

void TaskPromise::cancel(std::coroutine_handle<> self) {
  // A running coroutine must not be destroyed, so it is queued; one never started or already done
  // can go at once.
  if (!chain || !chain->running || self.done()) return self.destroy();
  chain->cancelled = true;
  chain->doomed.push_back(self);
}

}  // namespace detail

struct Wait::State {
  bool ended = false;
  std::coroutine_handle<> waiter;
  base::Lifetime waiterLife;
  std::shared_ptr<detail::TaskChain> chain;
};

Wait::Wait() : _state(std::make_shared<State>()) {}

std::function<void()> Wait::resumer() const {
  return [weak = std::weak_ptr(_state)] {
    const auto state = weak.lock();
    if (!state || std::exchange(state->ended, true) || state->waiterLife.expired()) return;
    if (!state->chain->cancelled) state->chain->resume(state->waiter);
  };
}

bool Wait::hold(std::coroutine_handle<> waiter, detail::TaskPromise& promise) const {
  // Already resumed: false lets the task go on without suspending, while a cancelled one stays
  // suspended until it is destroyed.
  if (_state->ended) return promise.chain->cancelled;
  _state->waiter = waiter;
  _state->waiterLife = promise.lifetime();
  _state->chain = promise.chain;
  return true;
}

}  // namespace engine
