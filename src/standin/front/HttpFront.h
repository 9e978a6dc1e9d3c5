#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace standin {

class WebSite;
class WebHandlers;

// What the web site gives one peer. Requests are a few hundred bytes on loopback, so whoever takes seconds to
// send one is not a browser or the game, and must not keep a worker or a place from the others.
struct HttpLimits {
  // Open at once. When all are taken, the oldest whose request has not come whole makes room for the next;
  // with every one of them answered or waiting for a worker, the next is closed as soon as it is accepted.
  int connections = 64;
  // Requests answered at once; those beyond wait for a worker. A worker takes only a request that has come
  // whole.
  int workers = 32;
  // For a request to come whole once it is accepted, and again for its answer once a worker takes it.
  std::chrono::milliseconds request = std::chrono::seconds(5);
};

// Past it a request goes to a worker as it is, whose library refuses it.
inline constexpr size_t kMaxRequestBytes = 16 << 10;

// Whether the bytes that have come of a request hold all of it, so that a worker may take it without waiting
// for the peer.
bool isWhole(std::string_view bytes);

// Serves the web site on loopback, on threads of its own, for as long as it lives. The library reads the
// requests and writes the answers; the connections, their number and their time are ours.
class HttpFront {
public:
  // On any free port for 0. Throws when the port is taken.
  HttpFront(const WebSite& site, int port, HttpLimits limits = {});
  ~HttpFront();

  int port() const { return _port; }

private:
  // A connection whose request is still coming, read on the accepting thread.
  struct Arriving {
    int socket;
    std::chrono::steady_clock::time_point since;
    std::string bytes;
  };
  // A request that has come whole, with the connection to answer on.
  struct Whole {
    int socket;
    std::string bytes;
  };

  void acceptAll();
  void admit(int socket);
  // Reads what has come; false once the connection is done with here.
  bool readFrom(Arriving& arriving);
  void work();

  const HttpLimits _limits;
  std::unique_ptr<WebHandlers> _handlers;
  int _listener = -1;
  int _port = 0;
  std::mutex _mutex;
  std::condition_variable _arrived;
  std::vector<Arriving> _arriving;  // Only the accepting thread touches it.
  std::deque<Whole> _waiting;
  int _open = 0;
  bool _isStopping = false;
  std::vector<std::jthread> _threads;
};

}  // namespace standin
