#pragma once

#include "base/Owner.h"

namespace client {

// Gives the network its meaning for this game: the road from the login server to the game server and back
// after a loss, the ping, and the handlers that fill the player's state before any callback sees a message.
// They are installed for as long as it lives.
class NetRegister : public base::Owner {
public:
  NetRegister();

private:
  void installConnectionRoad();
  void installMessageHandlers();
};

}  // namespace client
