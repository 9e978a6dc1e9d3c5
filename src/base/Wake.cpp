/*
 * Holds the main loop's waker in an atomic, since one thread sets it while others call it.
 */
#include "base/Wake.h"

#include <atomic>

namespace base {
namespace {
std::atomic<Waker> theWaker = nullptr;
}  // namespace

void setMainLoopWaker(Waker waker) { theWaker = waker; }

void wakeMainLoop() {
  // Read once, so that the pointer tested is the one called, even if it is cleared in between.
  if (const Waker waker = theWaker) waker();
}

}  // namespace base
