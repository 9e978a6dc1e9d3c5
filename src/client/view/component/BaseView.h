#pragma once

#include <functional>

#include "base/Callback.h"
#include "base/Signal.h"
#include "base/Weak.h"
#include "engine/scene/Layer.h"

namespace client {

// The base of screens, popups and their panels. From the moment it is removed it hears no message and no
// broadcast, so a view never has to unregister.
class BaseView : public engine::Layer {
public:
  explicit BaseView(std::string name = {});

  // How a view hears a model: `listen(giftCode().redeemed(), &GiftCodePopup::onRedeemed)`. It hears only
  // while it is on screen, and never after it has gone.
  template <class... Args, class Function>
  void listen(base::Signal<Args...>& signal, Function function) {
    signal.connect(this,
                   [this, heard = base::Callback<void(Args...)>(this, std::move(function))](Args... args) {
                     if (isOnStage()) heard(args...);
                   });
  }
  template <class... Args, class View, class... Parameters>
  void listen(base::Signal<Args...>& signal, void (View::*method)(Parameters...)) {
    listen(signal, std::bind_front(method, static_cast<View*>(this)));
  }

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
