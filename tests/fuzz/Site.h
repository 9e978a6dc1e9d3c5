#pragma once

#include <httplib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "fuzz/Targets.h"
#include "standin/Server.h"
#include "standin/centre/WebSite.h"
#include "standin/front/WebHandlers.h"
#include "standin/recharge/Recharge.h"
#include "support/standin/StandinHost.h"

namespace fuzz {

// A connection whose peer has sent these bytes and then nothing more.
class Replay : public httplib::Stream {
public:
  explicit Replay(std::string_view request) : _request(request) {}

  bool is_readable() const override {
    if (_request.empty()) askedForMore = true;
    return !_request.empty();
  }
  bool is_writable() const override { return true; }
  ssize_t read(char* bytes, size_t size) override {
    if (_request.empty()) askedForMore = true;
    const size_t count = std::min(size, _request.size());
    std::copy_n(_request.data(), count, bytes);
    _request.remove_prefix(count);
    return static_cast<ssize_t>(count);
  }
  ssize_t write(const char* bytes, size_t size) override {
    answer.append(bytes, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = "127.0.0.1", port = 40000; }
  void get_local_ip_and_port(std::string& ip, int& port) const override { ip = "127.0.0.1", port = 8080; }
  socket_t socket() const override { return INVALID_SOCKET; }

  // Whether the library wanted bytes beyond those sent: on a real connection it would wait for them.
  mutable bool askedForMore = false;
  std::string answer;

private:
  std::string_view _request;
};

// The stand-in's web site, with the routes of its HTTP front.
struct Site {
  Site()
      : site(host.server().centre(), base::readFile(support::contentFolder() / standin::WebSite::kNewsFile),
             &host.server().game().feature<standin::Recharge>().desk()),
        handlers(site) {}

  support::StandinHost host;
  standin::WebSite site;
  standin::WebHandlers handlers;
  int runs = 0;
};

// Whatever the request, the peer gets a whole answer or none.
inline void checkAnswer(const Replay& connection) {
  if (!connection.answer.empty() && !connection.answer.starts_with("HTTP/1.1 "))
    fail("the answer is no HTTP answer");
  if (!connection.answer.empty() && connection.answer.find("\r\n\r\n") == std::string::npos)
    fail("the answer's head does not end");
}

// One site for many inputs: accounts made by the requests pile up, so a fresh one comes now and then, out of
// the coverage. Made before the first input by `prepare`.
class SharedSite {
public:
  void prepare() {
    // The host is the one stand-in of the process: the old goes before the new is made.
    _site.reset();
    _site = std::make_unique<Site>();
  }

  // The site answers a peer that sent these bytes, with an answer that is whole or none.
  Replay answer(std::string_view bytes) {
    if (++_site->runs > kRunsPerSite) uncounted([this] { prepare(); });
    Replay connection(bytes);
    _site->handlers.answer(connection);
    checkAnswer(connection);
    return connection;
  }

private:
  static constexpr int kRunsPerSite = 2000;
  std::unique_ptr<Site> _site;
};

}  // namespace fuzz
