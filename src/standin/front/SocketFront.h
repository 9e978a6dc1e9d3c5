#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

namespace standin {

class Server;

// What one peer may hold of the server. A peer past any of them is cut off, so that no client, however
// slow or hostile, takes the memory, the descriptors or the time of the others.
struct SocketLimits {
  // Open at once on each port. When all are taken, the oldest that is not logged in makes room for the next;
  // with every one logged in, the next is turned away.
  int connections = 200;
  // To log in, from the connection or from its last logout, whatever else comes meanwhile: a place is kept
  // only for a player.
  std::chrono::milliseconds login = std::chrono::seconds(15);
  // Turned away at once: beyond these, a newcomer to a full server is closed as it comes. The others are
  // told that the server is full, in answer to their login, and closed.
  int turnedAway = 16;
  // For a turned-away client's login to come.
  std::chrono::milliseconds turnAway = std::chrono::seconds(2);
  // Replies that a peer has not read yet. The largest frame fits several times over.
  size_t unsentBytes = 16 << 20;
  // Without one whole frame: a client that is logged in pings far more often.
  std::chrono::milliseconds idle = std::chrono::seconds(60);
  // For a frame to arrive whole once its first byte has come.
  std::chrono::milliseconds frame = std::chrono::seconds(10);
  // Held of frames that have not come whole, for all peers together: the peer that would pass it is cut off.
  size_t heldBytes = 64 << 20;
};

// Serves the gate and the game over TCP on loopback, on the thread that calls `run`.
class SocketFront {
public:
  // Listens at once, on any free port for 0. Throws when a port is taken.
  SocketFront(int gatePort, int gamePort, SocketLimits limits = {});
  ~SocketFront();

  int gatePort() const;
  int gamePort() const;

  // Until the process is told to end, or `stop` is called.
  void run(Server& server);
  // From any thread.
  void stop();

private:
  struct Loop;
  std::unique_ptr<Loop> _loop;
};

}  // namespace standin
