// The stand-in's web site as a peer reaches it over HTTP: the library reads the request, the site's routes
// answer it, and whatever came the peer gets a whole answer or none.
#include <httplib.h>

#include "base/Files.h"
#include "fuzz/Targets.h"
#include "standin/Server.h"
#include "standin/centre/WebSite.h"
#include "standin/front/WebHandlers.h"
#include "standin/recharge/Recharge.h"
#include "support/standin/StandinHost.h"

namespace {

// Accounts made by the requests pile up, so a fresh host comes now and then.
constexpr int kRunsPerHost = 2000;

// A connection whose peer has sent the input and then nothing more.
class Replay : public httplib::Stream {
public:
  explicit Replay(std::string_view request) : _request(request) {}

  bool is_readable() const override { return !_request.empty(); }
  bool is_writable() const override { return true; }
  ssize_t read(char* bytes, size_t size) override {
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

  std::string answer;

private:
  std::string_view _request;
};

struct World {
  World()
      : site(host.server().centre(), base::readFile(support::contentFolder() / standin::WebSite::kNewsFile),
             &host.server().game().feature<standin::Recharge>().desk()),
        handlers(site) {}

  support::StandinHost host;
  standin::WebSite site;
  standin::WebHandlers handlers;
  int runs = 0;
};

}  // namespace

TRELVONIC_FUZZ_TARGET("centre-http") {
  static std::unique_ptr<World> world;
  if (!world || ++world->runs > kRunsPerHost) {
    world.reset();
    world = std::make_unique<World>();
  }
  Replay connection(input);
  world->handlers.answer(connection);
  if (!connection.answer.empty() && !connection.answer.starts_with("HTTP/1.1 "))
    fuzz::fail("the answer is no HTTP answer");
  if (!connection.answer.empty() && connection.answer.find("\r\n\r\n") == std::string::npos)
    fuzz::fail("the answer's head does not end");
}
