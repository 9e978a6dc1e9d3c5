#include "standin/front/HttpFront.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Log.h"
#include "standin/centre/WebSite.h"
#include "standin/core/Options.h"
#include "standin/front/WebHandlers.h"

namespace standin {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kBacklog = 128;
constexpr size_t kReadBytes = 4 << 10;
constexpr int kStopCheckMilliseconds = 100;
// After a failed accept, most often for want of descriptors: trying again at once would only fail again.
constexpr auto kFirstPause = std::chrono::milliseconds(50);
constexpr auto kLongestPause = std::chrono::seconds(1);

// One connection for the library to read and write, which fails every call once its time is up.
class DeadlineStream : public httplib::Stream {
public:
  DeadlineStream(int socket, Steady::time_point deadline) : _socket(socket), _deadline(deadline) {}

  bool is_readable() const override { return _next < _read.size() || waitFor(POLLIN); }
  bool is_writable() const override { return waitFor(POLLOUT); }

  ssize_t read(char* bytes, size_t size) override {
    if (_next == _read.size()) {
      if (!waitFor(POLLIN)) return -1;
      _read.resize(kReadBytes);
      const ssize_t count = ::recv(_socket, _read.data(), _read.size(), 0);
      _read.resize(std::max<ssize_t>(count, 0));
      _next = 0;
      if (count <= 0) return count;
    }
    const size_t count = std::min(size, _read.size() - _next);
    std::copy_n(_read.data() + _next, count, bytes);
    _next += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* bytes, size_t size) override {
    if (!waitFor(POLLOUT)) return -1;
    return ::send(_socket, bytes, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, ip, port); }
  socket_t socket() const override { return _socket; }

private:
  bool waitFor(short events) const {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - Steady::now());
    pollfd ready{.fd = _socket, .events = events};
    return left.count() > 0 && ::poll(&ready, 1, static_cast<int>(left.count())) > 0 &&
           (ready.revents & events) != 0;
  }

  void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    char text[INET_ADDRSTRLEN] = "";
    if (name(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    ip = inet_ntop(AF_INET, &address.sin_addr, text, sizeof text) ? text : "";
    port = ntohs(address.sin_port);
  }

  int _socket;
  Steady::time_point _deadline;
  std::string _read;
  size_t _next = 0;
};

int listenOn(int port) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  // Only this: a second server must not share the port unnoticed.
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, kLoopback, &address.sin_addr);
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, kBacklog) != 0) {
    const std::string reason = std::strerror(errno);
    if (listener >= 0) ::close(listener);
    throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, reason));
  }
  return listener;
}

int portOf(int listener) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

}  // namespace

HttpFront::HttpFront(const WebSite& site, int port, HttpLimits limits)
    : _limits(limits), _handlers(std::make_unique<WebHandlers>(site)), _listener(listenOn(port)) {
  _port = portOf(_listener);
  for (int i = 0; i < _limits.workers; ++i) _threads.emplace_back([this] { work(); });
  _threads.emplace_back([this] { acceptAll(); });
}

HttpFront::~HttpFront() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _arrived.notify_all();
  _threads.clear();
  ::close(_listener);
  for (const int socket : _waiting) ::close(socket);
}

void HttpFront::acceptAll() {
  Steady::duration pause{};
  std::unique_lock lock(_mutex);
  while (!_isStopping) {
    lock.unlock();
    pollfd ready{.fd = _listener, .events = POLLIN};
    const int socket = ::poll(&ready, 1, kStopCheckMilliseconds) > 0
                           ? ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)
                           : -2;
    const int failure = errno;
    lock.lock();
    if (socket == -2) continue;
    if (socket < 0) {
      if (pause == Steady::duration{})
        base::log::warning("Cannot accept a client: {}", std::strerror(failure));
      pause = std::clamp<Steady::duration>(pause * 2, kFirstPause, kLongestPause);
      _arrived.wait_for(lock, pause, [this] { return _isStopping; });
      continue;
    }
    pause = {};
    if (_open >= _limits.connections) {
      ::close(socket);
      continue;
    }
    ++_open;
    _waiting.push_back(socket);
    _arrived.notify_all();
  }
}

void HttpFront::work() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _arrived.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
    if (_isStopping) return;
    const int socket = _waiting.front();
    _waiting.pop_front();
    lock.unlock();
    DeadlineStream stream(socket, Steady::now() + _limits.request);
    _handlers->answer(stream);
    ::close(socket);
    lock.lock();
    --_open;
  }
}

}  // namespace standin
