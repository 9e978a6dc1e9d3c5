#pragma once

#include <memory>
#include <vector>

#include "shell/http/Http.h"

namespace shell {

// HTTP over the network, one thread per pending request.
class SocketHttp : public Http {
public:
  SocketHttp();
  ~SocketHttp() override;

  void send(HttpRequest request, Receiver receiver) override;
  void deliver() override;

private:
  class Exchange;
  std::vector<std::unique_ptr<Exchange>> _pending;
};

}  // namespace shell
