#pragma once

#include <any>

#include "base/Service.h"
#include "client/common/ControllerType.h"

namespace client {

// How anything reaches another screen: `navigator().go(route::Bag{})`. See Routes.h.
class Navigator : public base::Service<Navigator> {
public:
  virtual ~Navigator() = default;

  // Creates the route's controller and enters it. False when there is no such screen.
  template <class Route>
  bool go(Route route) {
    return open(Route::kind, std::move(route));
  }

  // The kind of the controller created last, or what a caller wrote after a refused entry.
  virtual ControllerType getCurrentControllerType() const = 0;
  virtual void setCurrentControllerType(ControllerType kind) = 0;
  bool isOn(ControllerType kind) const { return getCurrentControllerType() == kind; }
  // Leaves the current screen for the one the back stack gives.
  virtual void goBack() = 0;
  // Whether this build has a screen of the kind, for a way in that has another while it has none.
  virtual bool hasScreen(ControllerType) const { return true; }

private:
  virtual bool open(ControllerType kind, const std::any& route) = 0;
};

inline Navigator& navigator() { return Navigator::Instance(); }

}  // namespace client
