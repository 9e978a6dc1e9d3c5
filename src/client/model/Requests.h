#pragma once

#include "client/framework/Net.h"
#include "client/model/Prompts.h"

namespace client {

// Sends a request that the player waits for. Its reply's handler hides the spinner.
template <class Request>
void sendWithSpinner(const Request& request) {
  prompts().showLoading();
  net().send(request);
}

}  // namespace client
