#pragma once

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace standin {

class WebSite;

// Serves the web site on loopback, on threads of its own, for as long as it lives.
class HttpFront {
public:
  // On any free port for 0. Throws when the port is taken.
  HttpFront(const WebSite& site, int port);
  ~HttpFront();

  int port() const { return _port; }

private:
  std::unique_ptr<httplib::Server> _server;
  int _port;
  std::jthread _thread;
};

}  // namespace standin
