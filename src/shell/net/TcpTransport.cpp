#include "shell/net/TcpTransport.h"

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <thread>

#include "base/Log.h"
#include "shell/Mailbox.h"

namespace shell {
namespace {

using asio::ip::tcp;
using std::chrono::milliseconds;

constexpr size_t kReadBytes = 16 << 10;

// One connection. It lives on the network thread, for as long as an operation of its own is pending.
class TcpLink : public std::enable_shared_from_this<TcpLink> {
public:
  TcpLink(asio::io_context& io, LinkId id, milliseconds timeout, Mailbox<LinkEvent>& events)
      : _id(id), _timeout(timeout), _events(events), _resolver(io), _socket(io), _deadline(io) {}

  void connect(const Endpoint& endpoint) {
    startDeadline();
    _resolver.async_resolve(endpoint.address, std::to_string(endpoint.port), then(&TcpLink::onResolved));
  }

  void send(const base::Frame& frame) {
    _outgoing.push_back(frame.encode());
    if (_outgoing.size() == 1) writeNext();
  }

  void closeWhenSent() {
    _isClosing = true;
    _outgoing.empty() ? end("closed") : startDeadline();
  }

private:
  // A completion handler that goes on with the step, or ends the link.
  template <class Result>
  std::function<void(std::error_code, Result)> then(void (TcpLink::*step)(Result)) {
    return [self = shared_from_this(), step](std::error_code failure, Result result) {
      if (failure) self->end(failure.message());
      if (!self->_hasEnded) (*self.*step)(std::move(result));
    };
  }

  void startDeadline() {
    _deadline.expires_after(_timeout);
    _deadline.async_wait([self = shared_from_this()](std::error_code cancelled) {
      if (!cancelled) self->end("timed out");
    });
  }

  void onResolved(tcp::resolver::results_type endpoints) {
    asio::async_connect(_socket, endpoints, then(&TcpLink::onConnected));
  }

  void onConnected(tcp::endpoint) {
    std::error_code ignored;
    _socket.set_option(tcp::no_delay(true), ignored);
    _events.put({_id, LinkEvent::Kind::Opened});
    startDeadline();
    readNext();
  }

  void readNext() { _socket.async_read_some(asio::buffer(_incoming), then(&TcpLink::onRead)); }

  void onRead(size_t count) {
    _reader.append({_incoming.data(), count});
    while (auto frame = _reader.next()) {
      if (!_isClosing) _deadline.cancel();
      _events.put({_id, LinkEvent::Kind::Received, std::move(*frame)});
    }
    _reader.isGarbled() ? end("garbled frame") : readNext();
  }

  void writeNext() { asio::async_write(_socket, asio::buffer(_outgoing.front()), then(&TcpLink::onWritten)); }

  void onWritten(size_t) {
    _outgoing.pop_front();
    if (!_outgoing.empty()) return writeNext();
    if (_isClosing) end("closed");
  }

  void end(const std::string& reason) {
    if (std::exchange(_hasEnded, true)) return;
    base::log::info("Connection {} ended: {}", _id, reason);
    std::error_code ignored;
    _resolver.cancel();
    _deadline.cancel();
    _socket.close(ignored);
    if (!_isClosing) _events.put({_id, LinkEvent::Kind::Closed});
  }

  const LinkId _id;
  const milliseconds _timeout;
  Mailbox<LinkEvent>& _events;
  tcp::resolver _resolver;
  tcp::socket _socket;
  asio::steady_timer _deadline;
  std::array<char, kReadBytes> _incoming{};
  base::FrameReader _reader;
  std::deque<std::string> _outgoing;
  bool _isClosing = false;
  bool _hasEnded = false;
};

}  // namespace

struct TcpTransport::Worker {
  explicit Worker(milliseconds timeout) : timeout(timeout) {}
  // Stopping is queued too, so that what was sent just before still reaches the socket.
  ~Worker() {
    asio::post(io, [this] { io.stop(); });
  }

  std::shared_ptr<TcpLink> find(LinkId id) { return links.contains(id) ? links.at(id).lock() : nullptr; }

  const milliseconds timeout;
  Mailbox<LinkEvent> events;
  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  std::map<LinkId, std::weak_ptr<TcpLink>> links;  // Only the thread touches it.
  std::jthread thread{[this] { io.run(); }};
};

TcpTransport::TcpTransport(milliseconds timeout) : _worker(std::make_unique<Worker>(timeout)) {}

TcpTransport::~TcpTransport() = default;

LinkId TcpTransport::open(const Endpoint& endpoint) {
  asio::post(_worker->io, [&worker = *_worker, id = ++_lastLink, endpoint] {
    const auto link = std::make_shared<TcpLink>(worker.io, id, worker.timeout, worker.events);
    worker.links[id] = link;
    link->connect(endpoint);
  });
  return _lastLink;
}

void TcpTransport::send(LinkId id, base::Frame frame) {
  asio::post(_worker->io, [&worker = *_worker, id, frame = std::move(frame)] {
    if (const auto link = worker.find(id)) link->send(frame);
  });
}

void TcpTransport::close(LinkId id) {
  asio::post(_worker->io, [&worker = *_worker, id] {
    if (const auto link = worker.find(id)) link->closeWhenSent();
    worker.links.erase(id);
  });
}

std::optional<LinkEvent> TcpTransport::poll() { return _worker->events.take(); }

bool TcpTransport::hasWaiting(LinkId link, int messageId) {
  return _worker->events.holdsAny([&](const LinkEvent& event) {
    return event.link == link && event.kind == LinkEvent::Kind::Received &&
           event.frame.messageId == messageId;
  });
}

}  // namespace shell
