#pragma once

#include "client/framework/Net.h"
#include "client/model/Prompts.h"

namespace client {

// The older road for a request that the player waits for: its reply's handler hides the spinner. New
// requests are a model's, through Request.h, which also releases the spinner.
template <class Request>
[[gnu::always_inline]] inline void sendWithSpinner(const Request& request) {
  prompts().showLoading();
  net().send(request);
}

}  // namespace client
