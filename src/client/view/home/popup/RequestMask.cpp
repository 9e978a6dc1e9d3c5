/*
 * Lays an invisible mask over a popup until remove() or the timeout; add() drops any earlier mask
 * first, so one is held.
 */
#include "client/view/home/popup/RequestMask.h"

namespace client {
namespace {

constexpr int kPriority = -1000;
constexpr double kLongestWait = 6;

}  // namespace

void RequestMask::add(engine::Node& popup, base::Callback<void()> onTimeout) {
  remove();
  Mask* mask = popup.add<Mask>(MaskOptions{.opacity = 0, .priority = kPriority});
  mask->scheduleOnce(kLongestWait, [mask, onTimeout] {
    mask->removeFromParent();
    onTimeout();
  });
  _mask = mask;
}

}  // namespace client
