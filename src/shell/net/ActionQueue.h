#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/net/NetAction.h"

namespace shell {

struct NetEvent {
  NetAction action = NetAction::NONE;
  int messageId = 0;
  std::string body;
};

// All that the client knows of the network: it posts requests, and pulls events in the order they happened.
class ActionQueue {
public:
  virtual ~ActionQueue() = default;

  virtual void c_send_action(NetAction action, int messageId, int64_t playerId, std::string body) = 0;
  virtual std::optional<NetEvent> c_pump_action() = 0;
  // Whether a message of the game server with this id has arrived and waits behind others to be pumped.
  virtual bool c_has_waiting_message(int messageId) = 0;
  virtual void c_setup_login_server(const std::string& address, int port) = 0;
  virtual void c_setup_game_server(const std::string& address, int port) = 0;
};

}  // namespace shell
