#pragma once

#include <memory>

namespace standin {

class Server;

// Serves the gate and the game over TCP on loopback, on the thread that calls `run`.
class SocketFront {
public:
  // Listens at once, on any free port for 0. Throws when a port is taken.
  SocketFront(int gatePort, int gamePort);
  ~SocketFront();

  int gatePort() const;
  int gamePort() const;

  // Until the process is told to end.
  void run(Server& server);

private:
  struct Loop;
  std::unique_ptr<Loop> _loop;
};

}  // namespace standin
