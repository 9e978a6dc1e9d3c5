#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "shell/http/Http.h"

namespace shell {

// The in-memory twin of HTTP, for a server in the same process.
class MemoryHttp : public Http {
public:
  // Without a server no request is answered; while paused, requests wait.
  std::function<HttpResponse(const HttpRequest&)> server;
  bool isPaused = false;

  void send(HttpRequest request, Receiver receiver) override {
    _pending.emplace_back(std::move(request), std::move(receiver));
  }

  void deliver() override {
    if (isPaused) return;
    for (const auto& exchange : std::exchange(_pending, {})) {
      base::guarded([&] { exchange.second(server ? server(exchange.first) : HttpResponse()); });
    }
  }

private:
  std::vector<std::pair<HttpRequest, Receiver>> _pending;
};

}  // namespace shell
