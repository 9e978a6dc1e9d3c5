/*
 * Calls the server's callbacks directly, while all that the client is to hear waits in one queue
 * that `poll` empties in order. A link is live while `_ports` holds it.
 */
#include "shell/net/MemoryTransport.h"

#include <algorithm>

namespace shell {

void MemoryTransport::stopListening(int port) {
  // The loop runs over a copy because `drop` erases from `_ports`.
  for (const auto& [link, linkPort] : std::map(_ports)) {
    if (linkPort == port) drop(link);
  }
  // The server goes last: `close` still looks it up to call `onClosed`.
  _servers.erase(port);
}

void MemoryTransport::reply(LinkId link, base::Frame frame) {
  if (_ports.contains(link)) _events.push_back({link, LinkEvent::Kind::Received, std::move(frame)});
}

void MemoryTransport::drop(LinkId link) {
  if (!_ports.contains(link)) return;
  // Only the client needs an event; `close` tells the server and queues nothing.
  _events.push_back({link, LinkEvent::Kind::Closed});
  close(link);
}

LinkId MemoryTransport::open(const Endpoint& endpoint) {
  const LinkId link = ++_lastLink;
  const auto server = _servers.find(endpoint.port);
  if (server == _servers.end()) {
    _events.push_back({link, LinkEvent::Kind::Closed});
    return link;
  }
  _ports[link] = endpoint.port;
  // The link is registered and its Opened queued before the callback, so a reply made inside
  // `onOpened` is accepted and polled after it.
  _events.push_back({link, LinkEvent::Kind::Opened});
  server->second.onOpened(link);
  return link;
}

void MemoryTransport::send(LinkId link, base::Frame frame) {
  if (_ports.contains(link)) _servers.at(_ports.at(link)).onReceived(link, frame);
}

void MemoryTransport::close(LinkId link) {
  // The link is extracted before the callback, so closing it again from `onClosed` does nothing.
  if (const auto entry = _ports.extract(link)) _servers.at(entry.mapped()).onClosed(link);
}

std::optional<LinkEvent> MemoryTransport::poll() {
  if (_events.empty()) return std::nullopt;
  LinkEvent event = std::move(_events.front());
  _events.pop_front();
  return event;
}

bool MemoryTransport::hasWaiting(LinkId link, int messageId) {
  return std::ranges::any_of(_events, [&](const LinkEvent& event) {
    return event.link == link && event.kind == LinkEvent::Kind::Received &&
           event.frame.messageId == messageId;
  });
}

}  // namespace shell
