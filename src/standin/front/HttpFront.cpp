#include "standin/front/HttpFront.h"

#include <httplib.h>

#include "standin/centre/WebSite.h"
#include "standin/core/Options.h"

namespace standin {
namespace {

constexpr size_t kMaxFormBytes = 4 << 10;

void respond(httplib::Response& response, const WebSite::Answer& answer) {
  response.status = answer.status;
  response.set_content(answer.json, "application/json; charset=utf-8");
}

// The library's default would let a second server share the port unnoticed.
void reuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpFront::HttpFront(const WebSite& site, int port)
    : _server(std::make_unique<httplib::Server>()), _port(port) {
  _server->set_socket_options(reuseAddressOnly);
  _server->set_payload_max_length(kMaxFormBytes);
  _server->set_keep_alive_max_count(1);
  _server->Get(".*", [&site](const httplib::Request& request, httplib::Response& response) {
    respond(response, site.get(request.path));
  });
  _server->Post(".*", [&site](const httplib::Request& request, httplib::Response& response) {
    respond(response, site.post(request.path, request.body));
  });

  if (port == 0) _port = _server->bind_to_any_port(kLoopback);
  if (port == 0 ? _port < 0 : !_server->bind_to_port(kLoopback, port)) {
    throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  }
  _thread = std::jthread([this] { _server->listen_after_bind(); });
  // Stopping has no effect until the server runs.
  while (!_server->is_running()) std::this_thread::yield();
}

HttpFront::~HttpFront() { _server->stop(); }

}  // namespace standin
