/*
 * Routes one finger's touch and turns of the wheel to registered listeners. A press first cancels
 * the touch before it, then asks the listeners in order; those that accept land in _claims, and
 * moves, the release and a cancel go to these alone. Handlers can remove nodes, give up claims or
 * start another touch while a loop runs, so the loops that call them walk copies that share
 * ownership and test a listener again right before its call.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "base/Errors.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Visibility does not count here, so a node hidden in mid-touch keeps its claim, while
// isListening, which asks for it, decides about new offers.
bool canHoldTouch(const TouchListener& listener) {
  return listener.isEnabled() && listener.node() && listener.node()->isOnStage();
}

bool isListening(const TouchListener& listener) {
  return canHoldTouch(listener) && listener.node()->isVisibleInTree();
}

bool isBelow(const TouchListener& inner, const TouchListener& outer) {
  return inner.node() != outer.node() && inner.node()->isWithin(*outer.node());
}

}  // namespace

void TouchDispatcher::add(const std::shared_ptr<TouchListener>& listener) {
  if (_listeners.size() == _listeners.capacity())
    std::erase_if(_listeners, &std::weak_ptr<TouchListener>::expired);
  _listeners.push_back(listener);
  markLatest(*listener);
}

TouchDispatcher::Listeners TouchDispatcher::inOrder() {
  Listeners latestFirst;
  for (const auto& entry : _listeners) {
    if (auto listener = entry.lock(); listener && isListening(*listener))
      latestFirst.push_back(std::move(listener));
  }
  std::ranges::sort(latestFirst, [](const auto& a, const auto& b) {
    return a->priority() != b->priority() ? a->priority() < b->priority() : a->_arrival > b->_arrival;
  });
  Listeners ordered;
  for (auto& listener : latestFirst) {
    // With equal priority, a node goes in before its first ancestor already placed. Say P arrives
    // third, X second and P's child C first: sorted they are P, X, C, and C then moves ahead of P,
    // giving C, P, X.
    const auto ancestor = std::ranges::find_if(ordered, [&](const auto& earlier) {
      return earlier->priority() == listener->priority() && isBelow(*listener, *earlier);
    });
    ordered.insert(ancestor, std::move(listener));
  }
  return ordered;
}

void TouchDispatcher::press(Vec2 point) {
  cancel();
  _touch = {point, point, point};
  _swallower.reset();
  Keyboard::Instance().touchedAt(point);

  const Listeners listeners = inOrder();
  for (auto next = listeners.begin(); next != listeners.end();) {
    const auto& listener = *next++;
    if (!offer(listener) || !listener->_options.swallows) continue;
    _swallower = listener->node();
    if (!listener->_options.yieldsToScrolling) return;
    // The lists around a button still hear the touch, in case it turns into a drag.
    for (; next != listeners.end() && _swallower; ++next) {
      // _swallower is tested again each round because an offer runs handlers that may remove the
      // button's node, which isBelow dereferences.
      if ((*next)->_options.wheel && (*next)->node() && isBelow(*listener, **next)) offer(*next);
    }
    return;
  }
}

bool TouchDispatcher::offer(const std::shared_ptr<TouchListener>& listener) {
  if (!isListening(*listener)) return false;
  bool claims = !listener->_options.began;
  if (!claims) base::guarded([&] { claims = listener->_options.began(_touch); });
  if (claims) _claims.push_back(listener);
  return claims;
}

void TouchDispatcher::move(Vec2 point) {
  if (point == _touch.location) return;
  _touch.previous = std::exchange(_touch.location, point);
  // Once set, this stays set for the touch: a finger that wanders off and returns to its start has
  // still strayed.
  if ((point - _touch.start).length() > Touch::kTapRadius) _touch.hasStrayed = true;
  tellClaimants(&TouchOptions::moved, false);
}

void TouchDispatcher::release(Vec2 point) {
  move(point);
  tellClaimants(&TouchOptions::ended, true);
}

void TouchDispatcher::cancel() { tellClaimants(&TouchOptions::cancelled, true); }

// A last message removes the claim before the handler runs, so a touch begun inside the handler
// does not find it. A listener that was disabled or left the stage gets cancelled in place of the
// handler, and one that lost its claim to an earlier handler in this loop hears nothing.
void TouchDispatcher::tellClaimants(Handler handler, bool isLast) {
  for (const auto& listener : Listeners(_claims)) {
    const bool holdsOn = canHoldTouch(*listener);
    const bool hadClaim =
        isLast || !holdsOn ? dropClaim(*listener) : std::ranges::count(_claims, listener) > 0;
    if (hadClaim) tell(*listener, holdsOn ? handler : &TouchOptions::cancelled);
  }
}

void TouchDispatcher::takeForScrolling(const TouchListener& list) {
  for (const auto& listener : Listeners(_claims)) {
    if (listener.get() == &list || !listener->_options.yieldsToScrolling) continue;
    if (dropClaim(*listener)) tell(*listener, &TouchOptions::cancelled);
  }
}

void TouchDispatcher::tell(TouchListener& listener, Handler handler) {
  const auto& function = listener._options.*handler;
  if (function && listener.node()) base::guarded([&] { function(_touch); });
}

bool TouchDispatcher::dropClaim(const TouchListener& listener) {
  return std::erase_if(_claims, [&](const auto& claim) { return claim.get() == &listener; }) > 0;
}

std::vector<Node*> TouchDispatcher::claimants() const {
  std::vector<Node*> nodes;
  for (const auto& listener : _claims) {
    if (listener->node()) nodes.push_back(listener->node());
  }
  return nodes;
}

// Asking a listener whether it would claim the point could set things off, so its box has to tell.
bool TouchDispatcher::blocksWheel(const TouchListener& listener, const Node& list, Vec2 point) {
  const Node* node = listener.node();
  if (!node || !listener._options.swallows || node->isWithin(list)) return false;
  // A listener without began takes touches everywhere, so it blocks whatever its box. An ancestor
  // of the list that has a began does not block it.
  return !listener._options.began || (!list.isWithin(*node) && isHit(*node, point));
}

bool TouchDispatcher::wouldReach(const Node& node, Vec2 point) {
  for (const auto& listener : inOrder()) {
    if (listener->node() == &node) return true;
    const auto& options = listener->_options;
    if (options.swallows && (!options.began || isHit(*listener->node(), point))) return false;
  }
  return false;
}

void TouchDispatcher::turnWheel(Vec2 point, float notches) {
  if (!_claims.empty()) return;
  const Listeners listeners = inOrder();
  for (auto list = listeners.begin(); list != listeners.end(); ++list) {
    const Node* node = (*list)->node();
    if (!(*list)->_options.wheel || !node || !isHit(*node, point)) continue;
    const auto blocks = [&](const auto& earlier) { return blocksWheel(*earlier, *node, point); };
    if (std::any_of(listeners.begin(), list, blocks)) continue;
    bool used = false;
    base::guarded([&] { used = (*list)->_options.wheel(notches); });
    // A list that leaves the notches unused passes them on; lying within an outer list, it does
    // not block that one.
    if (used) return;
  }
}

}  // namespace engine
