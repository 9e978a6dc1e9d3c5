#pragma once

namespace base {

// The main loop sleeps while nothing moves. Whatever another thread leaves for it (a reply from the network,
// an answer, a device that opened) wakes it, so that it is handled in the next frame.
using Waker = void (*)();

// The loop sets its waker while it runs, and clears it when it stops.
void setMainLoopWaker(Waker waker);
// From any thread. Does nothing while no loop runs.
void wakeMainLoop();

}  // namespace base
