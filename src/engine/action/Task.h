#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/Owner.h"

namespace engine {

template <class T>
class Task;

namespace detail {

// What the coroutines of one nest of tasks share.
struct TaskChain {
  void resume(std::coroutine_handle<> coroutine);

  std::vector<std::coroutine_handle<>> doomed;
  bool running = false;
  bool cancelled = false;
};

// The part of a task's promise that does not depend on its result.
struct TaskPromise : base::Owner {
  struct Finish {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
    void await_resume() const noexcept {}
    std::coroutine_handle<> next;
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  Finish final_suspend() const noexcept { return {chain->cancelled ? std::noop_coroutine() : waiter}; }
  void unhandled_exception();
  void start(std::coroutine_handle<> self);
  // Destroys the coroutine: at its next suspension, if it is the one asking.
  void cancel(std::coroutine_handle<> self);

  std::shared_ptr<TaskChain> chain;
  std::coroutine_handle<> waiter = std::noop_coroutine();
  std::exception_ptr error;
  bool isRoot = false;
};

template <class T>
struct TaskResult : TaskPromise {
  void return_value(T result) { value = std::move(result); }
  T take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskPromise {
  void return_void() const {}
  void take() const {}
};

}  // namespace detail

// A coroutine. It does nothing until it is awaited or started, and destroying it cancels it with all that it
// awaits. An exception passes to the task that awaits it, and from the outermost one to the error handler.
template <class T = void>
class [[nodiscard]] Task {
public:
  struct promise_type : detail::TaskResult<T> {
    promise_type() {}
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task() = default;
  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    Task former(std::exchange(_handle, std::exchange(other._handle, {})));
    return *this;
  }
  ~Task() { cancel(); }

  // Runs it up to its first wait.
  void start() {
    if (_handle) _handle.promise().start(_handle);
  }
  void cancel() {
    if (auto handle = std::exchange(_handle, {})) handle.promise().cancel(handle);
  }
  bool isDone() const { return !_handle || _handle.done(); }

  bool await_ready() const { return false; }
  // A task that ends without waiting returns here, so that a long run of them does not deepen the stack.
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> waiter) {
    if (waiter.promise().chain->cancelled) return true;
    const auto handle = _handle;
    handle.promise().chain = waiter.promise().chain;
    handle.resume();
    if (handle.done()) return handle.promise().chain->cancelled;
    handle.promise().waiter = waiter;
    return true;
  }
  T await_resume() {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
    return _handle.promise().take();
  }

private:
  explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

  std::coroutine_handle<promise_type> _handle;
};

// Holds a task until something happens:
// `Wait closed; view->cleanedUp.connect(&owner, closed.resumer()); co_await closed;`
class Wait {
public:
  Wait();

  // Ends the wait when called. Calling it early, again, or after the task was cancelled is harmless.
  std::function<void()> resumer() const;

  bool await_ready() const { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> waiter) const {
    return hold(waiter, waiter.promise());
  }
  void await_resume() const {}

private:
  struct State;

  bool hold(std::coroutine_handle<> waiter, detail::TaskPromise& promise) const;

  std::shared_ptr<State> _state;
};

}  // namespace engine
