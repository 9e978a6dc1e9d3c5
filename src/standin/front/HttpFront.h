#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace standin {

class WebSite;
class WebHandlers;

// What the web site gives one peer. Requests are a few hundred bytes on loopback, so whoever takes seconds to
// send one is not a browser or the game, and must not keep a worker from the others.
struct HttpLimits {
  // Open at once; the next is closed as soon as it is accepted.
  int connections = 64;
  // Requests answered at once; those beyond wait for a worker.
  int workers = 32;
  // From the moment a worker takes the connection to the end of its answer.
  std::chrono::milliseconds request = std::chrono::seconds(5);
};

// Serves the web site on loopback, on threads of its own, for as long as it lives. The library reads the
// requests and writes the answers; the connections, their number and their time are ours.
class HttpFront {
public:
  // On any free port for 0. Throws when the port is taken.
  HttpFront(const WebSite& site, int port, HttpLimits limits = {});
  ~HttpFront();

  int port() const { return _port; }

private:
  void acceptAll();
  void work();

  const HttpLimits _limits;
  std::unique_ptr<WebHandlers> _handlers;
  int _listener = -1;
  int _port = 0;
  std::mutex _mutex;
  std::condition_variable _arrived;
  std::deque<int> _waiting;
  int _open = 0;
  bool _isStopping = false;
  std::vector<std::jthread> _threads;
};

}  // namespace standin
