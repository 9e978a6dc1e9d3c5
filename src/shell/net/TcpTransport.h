#pragma once

#include <chrono>
#include <memory>

#include "shell/net/Transport.h"

namespace shell {

// Frames over TCP, on a thread of its own. A link that is garbled, or not established within the time-out,
// is closed; so is one whose peer has said nothing at all for that long since it opened.
class TcpTransport : public Transport {
public:
  explicit TcpTransport(std::chrono::milliseconds timeout = std::chrono::seconds(8));
  ~TcpTransport() override;

  LinkId open(const Endpoint& endpoint) override;
  void send(LinkId link, base::Frame frame) override;
  void close(LinkId link) override;
  std::optional<LinkEvent> poll() override;
  bool hasWaiting(LinkId link, int messageId) override;

private:
  struct Worker;
  std::unique_ptr<Worker> _worker;
  LinkId _lastLink = 0;
};

}  // namespace shell
