#pragma once

#include "base/Weak.h"
#include "engine/scene/Layer.h"

namespace client {

// The base of screens, popups and their panels. From the moment it is removed it hears no message and no
// broadcast, so a view never has to unregister.
class BaseView : public engine::Layer {
public:
  explicit BaseView(std::string name = {});

private:
  void dropCallbacks();
};

// For a view that reports to a controller or to a parent view, which it never owns.
template <class Delegate>
class WithDelegate {
public:
  void setDelegate(base::Weak<Delegate> delegate) { _delegate = std::move(delegate); }
  // Null once the delegate has gone.
  Delegate* getDelegate() const { return _delegate.get(); }

private:
  base::Weak<Delegate> _delegate;
};

}  // namespace client
