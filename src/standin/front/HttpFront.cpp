#include "standin/front/HttpFront.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <optional>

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

int portOf(int listener) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

// The methods whose requests the library reads a body for.
constexpr std::string_view kMethodsWithBody[] = {"POST", "PUT", "PATCH", "PRI", "DELETE"};

// The next line as the library reads one: up to and with its '\n'. Empty when none has come whole.
std::string_view takeLine(std::string_view& bytes) {
  const size_t end = bytes.find('\n');
  if (end == bytes.npos) return {};
  const std::string_view line = bytes.substr(0, end + 1);
  bytes.remove_prefix(end + 1);
  return line;
}

// A request's head as the library reads it: only lines that end in "\r\n" count, and the first that holds
// nothing else ends it. Each field's name is in lower case, its value without the spaces around it and with
// %-escapes decoded; a field without a value is none.
struct Head {
  std::string method;
  std::vector<std::pair<std::string, std::string>> fields;
  std::string_view body;  // All that came after the head.

  // The first field of the name; empty when there is none.
  std::string field(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &std::pair<std::string, std::string>::first);
    return found == fields.end() ? std::string() : found->second;
  }
};

// As the library decodes a field's value: %XX, and %uXXXX, of which only the ASCII characters matter here.
std::string decodeEscapes(std::string_view text) {
  const auto hex = [&](size_t at, size_t digits, unsigned& value) {
    return at + digits <= text.size() &&
           std::from_chars(text.data() + at, text.data() + at + digits, value, 16).ptr ==
               text.data() + at + digits;
  };
  constexpr unsigned kAscii = 0x80;
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned value = 0;
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'u' && hex(i + 2, 4, value)) {
      decoded += value < kAscii ? static_cast<char>(value) : '?';
      i += 5;
    } else if (text[i] == '%' && hex(i + 1, 2, value)) {
      decoded += static_cast<char>(value);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

std::optional<Head> readHead(std::string_view bytes) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  Head head;
  const std::string_view requestLine = takeLine(bytes);
  if (requestLine.empty()) return std::nullopt;
  // The method is the first of the words between spaces, without the tabs around it.
  std::string_view words = requestLine.substr(0, requestLine.size() - 1);
  while (head.method.empty() && !words.empty()) {
    std::string_view word = words.substr(0, words.find(' '));
    words.remove_prefix(std::min(words.size(), word.size() + 1));
    while (!word.empty() && isBlank(word.front())) word.remove_prefix(1);
    while (!word.empty() && isBlank(word.back())) word.remove_suffix(1);
    head.method = word;
  }
  for (;;) {
    const std::string_view line = takeLine(bytes);
    if (line.empty()) return std::nullopt;
    if (!line.ends_with("\r\n")) continue;
    if (line.size() == 2) break;
    std::string_view text = line.substr(0, line.size() - 2);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    const size_t colon = text.find(':');
    if (colon == text.npos) continue;
    std::string name(text.substr(0, colon));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string_view value = text.substr(colon + 1);
    while (!value.empty() && isBlank(value.front())) value.remove_prefix(1);
    if (!value.empty()) head.fields.emplace_back(std::move(name), decodeEscapes(value));
  }
  head.body = bytes;
  return head;
}

// Whether a body sent in chunks has come as far as the library reads it: to the line after its last chunk,
// or to where the library gives up on it, which it does at once.
bool isChunkedBodyWhole(std::string_view body) {
  for (;;) {
    const std::string line(takeLine(body));
    if (line.empty()) return false;
    char* end = nullptr;
    const unsigned long size = std::strtoul(line.c_str(), &end, 16);
    if (end == line.c_str() || size == ULONG_MAX) return true;
    if (size == 0) break;
    if (body.size() < size) return false;
    body.remove_prefix(size);
    const std::string_view after = takeLine(body);
    if (after.empty()) return false;
    if (after != "\r\n") return true;
  }
  return !takeLine(body).empty();
}

}  // namespace

// The head ended, and the whole body: as many bytes as it announces, or every chunk up to the last, as the
// library reads them. A request of a method without a body, and without a length, has none to wait for.
bool isWhole(std::string_view bytes) {
  const auto head = readHead(bytes);
  if (!head) return false;
  const std::string encoding = head->field("transfer-encoding");
  if (strcasecmp(encoding.c_str(), "chunked") == 0) return isChunkedBodyWhole(head->body);
  const std::string length = head->field("content-length");
  if (!length.empty()) return head->body.size() >= std::strtoull(length.c_str(), nullptr, 10);
  // Without either the library reads the body of a request that may have one until the peer stops sending.
  return std::ranges::find(kMethodsWithBody, head->method) == std::end(kMethodsWithBody);
}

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
  // A peer that has stopped sending after its head has sent all of its request.
  const bool isEnded = count == 0 && arriving.bytes.find("\r\n\r\n") != std::string::npos;
  if (count < 0 || (count == 0 && !isEnded)) return false;
  arriving.bytes.append(bytes, static_cast<size_t>(count));
  if (!isEnded && !isWhole(arriving.bytes) && arriving.bytes.size() <= kMaxRequestBytes) return true;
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
