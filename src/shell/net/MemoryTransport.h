#pragma once

#include <deque>
#include <functional>
#include <map>

#include "shell/net/Transport.h"

namespace shell {

// The in-memory twin of TCP, for a server in the same process. It has no thread: the server is called at
// once, and its answers wait until they are polled.
class MemoryTransport : public Transport {
public:
  struct Server {
    std::function<void(LinkId)> onOpened;
    std::function<void(LinkId, const base::Frame&)> onReceived;
    std::function<void(LinkId)> onClosed;
  };

  // The server's side. Addresses are not told apart.
  void listen(int port, Server server) { _servers[port] = std::move(server); }
  // Also drops the port's links.
  void stopListening(int port);
  void reply(LinkId link, base::Frame frame);
  void drop(LinkId link);
  bool isIdle() const { return _events.empty(); }

  LinkId open(const Endpoint& endpoint) override;
  void send(LinkId link, base::Frame frame) override;
  void close(LinkId link) override;
  std::optional<LinkEvent> poll() override;
  bool hasWaiting(LinkId link, int messageId) override;

private:
  std::map<int, Server> _servers;
  std::map<LinkId, int> _ports;
  std::deque<LinkEvent> _events;
  LinkId _lastLink = 0;
};

}  // namespace shell
