#pragma once

#include <deque>

#include "shell/net/ActionQueue.h"
#include "shell/net/Transport.h"

namespace shell {

// The action queue over a transport. The login server is connected only until it has sent its one frame; the
// game server until either side ends the connection.
class ServerConnection : public ActionQueue {
public:
  explicit ServerConnection(Transport& transport) : _transport(transport) {}
  ServerConnection(const ServerConnection&) = delete;
  ~ServerConnection() override;

  void c_send_action(NetAction action, int messageId, int64_t playerId, std::string body) override;
  std::optional<NetEvent> c_pump_action() override;
  bool c_has_waiting_message(int messageId) override;
  void c_setup_login_server(const std::string& address, int port) override { _loginServer = {address, port}; }
  void c_setup_game_server(const std::string& address, int port) override { _gameServer = {address, port}; }

private:
  void onLoginEvent(LinkEvent event);
  void onGameEvent(LinkEvent event);
  void disconnect();
  void close(LinkId& link);

  Transport& _transport;
  Endpoint _loginServer;
  Endpoint _gameServer;
  LinkId _loginLink = 0;
  LinkId _gameLink = 0;
  bool _isGameLinkOpen = false;
  std::deque<NetEvent> _events;
};

}  // namespace shell
