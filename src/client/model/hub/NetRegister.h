#pragma once

#include "base/Owner.h"

namespace client {

// Gives the network its meaning for this game: the road from the login server to the game server and back
// after a loss, the ping, and the handlers that fill the player's state before any callback sees a message.
// They are installed for as long as it lives.
class NetRegister : public base::Owner {
public:
  NetRegister();

  // After a lost connection the player asks to try again.
  static void reconnect();
  // The session is ending on purpose: the connection's loss is no fault to recover from.
  static void endSession();
  // The player gives up reconnecting: the lost connection becomes the client's own end.
  static void giveUpReconnecting();

private:
  void installConnectionRoad();
  void installMessageHandlers();
};

}  // namespace client
