#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Service.h"

namespace shell {

struct HttpRequest {
  std::string url;
  double timeoutSeconds = 8;
  std::optional<std::string> json;  // With a body the request is a POST, else a GET.
};

struct HttpResponse {
  int status = 0;  // 0 when no answer came.
  std::string body;

  bool isOk() const { return status == 200; }
};

// HTTP requests whose answers arrive on the main thread, in a later frame.
class Http : public base::Service<Http> {
public:
  using Receiver = base::Callback<void(const HttpResponse&)>;

  virtual ~Http() = default;

  virtual void send(HttpRequest request, Receiver receiver) = 0;
  void get(const std::string& url, double timeoutSeconds, Receiver receiver) {
    send({url, timeoutSeconds}, std::move(receiver));
  }

  // Hands the answers that have arrived to their receivers. Called once per frame.
  virtual void deliver() = 0;
};

}  // namespace shell
