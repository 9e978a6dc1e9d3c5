/*
 * Each request gets an `Exchange`, whose own thread makes the blocking call and passes the
 * response on through a promise. The main loop is then woken, and `deliver` runs the receivers of
 * finished exchanges on its caller's thread while the others stay pending. Destroying an
 * `Exchange` joins its thread, so dropping an unfinished one can wait for the call to end.
 */
#include "shell/http/SocketHttp.h"

#include <httplib.h>

#include <future>
#include <thread>

#include "base/Errors.h"
#include "base/Wake.h"

namespace shell {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxAnswerBytes = 4 << 20;

size_t pathStart(const std::string& url) {
  // The search starts behind "://" so that the scheme's own slashes are not taken for the path.
  // Without a path `find` gives npos, which `min` turns into the length of the address.
  const size_t scheme = url.find("://");
  return std::min(url.find('/', scheme == std::string::npos ? 0 : scheme + 3), url.size());
}

}  // namespace

// One request on its way.
class SocketHttp::Exchange {
public:
  Exchange(HttpRequest request, Receiver receiver)
      : receiver(std::move(receiver)),
        _answer(_answering.get_future()),
        _worker([this, request = std::move(request)] {
          // The value is set before the wake, so the frame that follows finds the answer ready.
          _answering.set_value(fetch(request));
          base::wakeMainLoop();
        }) {}

  // This body runs before the members are destroyed, so the flag is up by the time the worker is
  // joined, and a download stops at its next chunk.
  ~Exchange() { _isAbandoned = true; }

  bool isAnswered() const { return _answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // A future gives its value once; `deliver` lets go of the exchange afterwards.
  HttpResponse answer() { return _answer.get(); }

  const Receiver receiver;

private:
  HttpResponse fetch(const HttpRequest& request) const try {
    const auto timeout =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(request.timeoutSeconds));
    const auto deadline = Clock::now() + timeout;
    const size_t split = pathStart(request.url);
    httplib::Client client(request.url.substr(0, split));
    if (!client.is_valid()) return {};
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);

    httplib::Request outgoing;
    outgoing.method = request.json ? "POST" : "GET";
    outgoing.path = split < request.url.size() ? request.url.substr(split) : "/";
    if (request.json) {
      outgoing.body = *request.json;
      outgoing.set_header("Content-Type", "application/json");
    }
    // The time-outs above bound each wait; this bounds a peer that keeps trickling.
    std::string body;
    outgoing.content_receiver = [&](const char* bytes, size_t count, uint64_t, uint64_t) {
      body.append(bytes, count);
      // Returning false makes `send` fail, so an oversized or late answer arrives as status 0
      // without its partial body.
      return !_isAbandoned && body.size() <= kMaxAnswerBytes && Clock::now() < deadline;
    };
    const auto result = client.send(outgoing);
    return result ? HttpResponse{result->status, std::move(body)} : HttpResponse();
  } catch (const std::exception&) {
    return {};  // A malformed address.
  }

  std::atomic<bool> _isAbandoned = false;
  std::promise<HttpResponse> _answering;
  std::future<HttpResponse> _answer;
  // Last, so that it is joined before anything that it uses goes.
  std::jthread _worker;
};

SocketHttp::SocketHttp() = default;
SocketHttp::~SocketHttp() = default;

void SocketHttp::send(HttpRequest request, Receiver receiver) {
  _pending.push_back(std::make_unique<Exchange>(std::move(request), std::move(receiver)));
}

void SocketHttp::deliver() {
  // The list is moved out first, so a receiver may call `send` during the loop: the new request
  // lands in the fresh list.
  for (auto& exchange : std::exchange(_pending, {})) {
    if (exchange->isAnswered()) {
      base::guarded([&] { exchange->receiver(exchange->answer()); });
    } else {
      _pending.push_back(std::move(exchange));
    }
  }
}

}  // namespace shell
