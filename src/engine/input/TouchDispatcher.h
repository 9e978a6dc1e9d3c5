#pragma once

#include <memory>
#include <vector>

#include "base/Service.h"
#include "engine/input/Touch.h"

namespace engine {

// Offers each touch to the listeners by priority, whatever their z. On a tie the later one goes first, and a
// node always goes before its ancestors. Listeners may come and go while a touch is dispatched.
class TouchDispatcher : public base::Service<TouchDispatcher> {
public:
  // The finger, in screen points.
  void press(Vec2 point);
  void move(Vec2 point);
  void release(Vec2 point);
  void cancel();
  void turnWheel(Vec2 point, float notches);

  // Who holds the present touch, in order, and who swallowed it.
  std::vector<Node*> claimants() const;
  Node* swallower() const { return _swallower.get(); }

  // A list has begun to scroll: every other widget lets go of the touch.
  void takeForScrolling(const TouchListener& list);

  // Whether a touch at the point would be offered to the node's listener: it listens, and no listener before
  // it that swallows has its box there. Boxes answer in place of the listeners, which could set things off
  // if they were asked, so a swallower that would let the touch pass still counts as covering it.
  bool wouldReach(const Node& node, Vec2 point);

  void add(const std::shared_ptr<TouchListener>& listener);
  void markLatest(TouchListener& listener) { listener._arrival = ++_arrivals; }

private:
  using Listeners = std::vector<std::shared_ptr<TouchListener>>;
  using Handler = std::function<void(const Touch&)> TouchOptions::*;

  Listeners inOrder();
  bool offer(const std::shared_ptr<TouchListener>& listener);
  void tellClaimants(Handler handler, bool isLast);
  void tell(TouchListener& listener, Handler handler);
  bool dropClaim(const TouchListener& listener);
  static bool blocksWheel(const TouchListener& listener, const Node& list, Vec2 point);

  std::vector<std::weak_ptr<TouchListener>> _listeners;
  Listeners _claims;
  base::Weak<Node> _swallower;
  Touch _touch;
  uint64_t _arrivals = 0;
};

}  // namespace engine
