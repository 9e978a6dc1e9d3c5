/*
 * Names the view, logs its exit, and ends its notification subscriptions when it is cleaned up,
 * not when it exits.
 */
#include "client/view/component/BaseView.h"

#include "base/Log.h"
#include "engine/core/NotificationCenter.h"

namespace client {

BaseView::BaseView(std::string name) {
  setName(std::move(name));
  exited.connect(this, [this] { base::log::debug("{}--:onExit", this->name()); });
  cleanedUp.connect(this, &BaseView::dropCallbacks);
}

void BaseView::dropCallbacks() { engine::notifications().unobserveAll(this); }

}  // namespace client
