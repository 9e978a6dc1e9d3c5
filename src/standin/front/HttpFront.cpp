#include "standin/front/HttpFront.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/Log.h"
#include "standin/centre/WebSite.h"
#include "standin/core/Options.h"
#include "standin/front/WebHandlers.h"

namespace standin {
namespace {

using Steady = std::chrono::steady_clock;

// Past it a request goes to a worker as it is, whose library refuses it.
constexpr size_t kMaxRequestBytes = 16 << 10;
constexpr int kBacklog = 128;
constexpr size_t kReadBytes = 4 << 10;
constexpr int kStopCheckMilliseconds = 100;
// After a failed accept, most often for want of descriptors: trying again at once would only fail again.
constexpr auto kFirstPause = std::chrono::milliseconds(50);
constexpr auto kLongestPause = std::chrono::seconds(1);

// One connection for the library to read and write, which fails every call once its time is up.
class DeadlineStream : public httplib::Stream {
public:
  // Begins with what has been read of it already.
  DeadlineStream(int socket, Steady::time_point deadline, std::string read)
      : _socket(socket), _deadline(deadline), _read(std::move(read)) {}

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

// Headers ended, and as much body as they announce. A request without a length has no body to wait for.
bool isWhole(const std::string& bytes) {
  const size_t end = bytes.find("\r\n\r\n");
  if (end == bytes.npos) return false;
  std::string headers = bytes.substr(0, end);
  std::ranges::transform(headers, headers.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::string_view kLength = "\r\ncontent-length:";
  const size_t field = headers.find(kLength);
  if (field == headers.npos) return true;
  const size_t length = std::strtoull(headers.c_str() + field + kLength.size(), nullptr, 10);
  return bytes.size() - end - 4 >= length;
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
  for (const Whole& request : _waiting) ::close(request.socket);
  for (const Arriving& arriving : _arriving) ::close(arriving.socket);
}

// Requests are read here until they are whole, so that a peer that sends one slowly holds no worker.
void HttpFront::acceptAll() {
  Steady::duration pause{};
  for (;;) {
    {
      const std::lock_guard lock(_mutex);
      if (_isStopping) return;
    }
    std::vector<pollfd> ready{{.fd = _listener, .events = POLLIN}};
    for (const Arriving& arriving : _arriving) ready.push_back({.fd = arriving.socket, .events = POLLIN});
    if (::poll(ready.data(), ready.size(), kStopCheckMilliseconds) < 0) continue;
    std::vector<bool> isDone(_arriving.size());
    const auto now = Steady::now();
    for (size_t i = 0; i < _arriving.size(); ++i) {
      isDone[i] = now - _arriving[i].since > _limits.request ||
                  ((ready[i + 1].revents & (POLLIN | POLLERR | POLLHUP)) && !readFrom(_arriving[i]));
    }
    for (size_t i = _arriving.size(); i-- > 0;) {
      if (!isDone[i]) continue;
      if (_arriving[i].socket >= 0) {
        ::close(_arriving[i].socket);
        const std::lock_guard lock(_mutex);
        --_open;
      }
      _arriving.erase(_arriving.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!(ready[0].revents & POLLIN)) continue;
    const int socket = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) {
      if (pause == Steady::duration{}) base::log::warning("Cannot accept a client: {}", std::strerror(errno));
      pause = std::clamp<Steady::duration>(pause * 2, kFirstPause, kLongestPause);
      std::unique_lock lock(_mutex);
      _arrived.wait_for(lock, pause, [this] { return _isStopping; });
      continue;
    }
    pause = {};
    admit(socket);
  }
}

void HttpFront::admit(int socket) {
  const std::lock_guard lock(_mutex);
  if (_open >= _limits.connections) {
    if (_arriving.empty()) return static_cast<void>(::close(socket));
    base::log::debug("A client still sending its request makes room for another");
    ::close(_arriving.front().socket);
    _arriving.erase(_arriving.begin());
    --_open;
  }
  ++_open;
  _arriving.push_back({socket, Steady::now(), {}});
}

bool HttpFront::readFrom(Arriving& arriving) {
  char bytes[kReadBytes];
  const ssize_t count = ::recv(arriving.socket, bytes, sizeof bytes, MSG_DONTWAIT);
  if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
  if (count <= 0) return false;
  arriving.bytes.append(bytes, static_cast<size_t>(count));
  if (!isWhole(arriving.bytes) && arriving.bytes.size() <= kMaxRequestBytes) return true;
  {
    const std::lock_guard lock(_mutex);
    _waiting.push_back({std::exchange(arriving.socket, -1), std::move(arriving.bytes)});
  }
  _arrived.notify_one();
  return false;
}

void HttpFront::work() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _arrived.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
    if (_isStopping) return;
    Whole request = std::move(_waiting.front());
    _waiting.pop_front();
    lock.unlock();
    DeadlineStream stream(request.socket, Steady::now() + _limits.request, std::move(request.bytes));
    _handlers->answer(stream);
    ::close(request.socket);
    lock.lock();
    --_open;
  }
}

}  // namespace standin
