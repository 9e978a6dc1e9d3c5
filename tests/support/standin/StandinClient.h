#pragma once

#include <google/protobuf/message.h>

#include "support/standin/StandinHost.h"

namespace support {

// A bare connection to the game server, for testing the server without the game's client. Requests are
// written as protobuf text: `ask<proto::UseItemC2S, proto::UseItemResultS2C>("item: 7 count: 1")`.
class StandinClient {
public:
  // From `peer`, the address that a client of another process would connect from; none is one of the
  // server's own process.
  explicit StandinClient(StandinHost& host, std::string peer = "");
  // Logs in as a new account's player, and forgets what the login brought.
  StandinClient(StandinHost& host, const players::Preset& preset);
  ~StandinClient();

  void logIn(const StandinHost::Account& account);
  const StandinHost::Account& account() const { return _account; }
  const standin::Player& player() const { return _host.player(_account.playerId); }
  void edit(const players::Edit& edit) { _host.edit(_account.playerId, edit); }

  template <class M>
  void send(const std::string& text = "") {
    send(schema::PbMsgId<M>, text);
  }

  // Removes the oldest such message from those received. Throws when there is none.
  template <class M>
  M take() {
    M message;
    takeInto(schema::PbMsgId<M>, message);
    return message;
  }

  template <class M, class Reply>
  Reply ask(const std::string& text = "") {
    send<M>(text);
    return take<Reply>();
  }

  // The names of all messages not taken yet, in order.
  std::vector<std::string> takeNames();
  bool isOpen() const { return _isOpen; }

private:
  void send(int messageId, const std::string& text);
  void takeInto(int messageId, schema::Message& message);

  StandinHost& _host;
  StandinHost::Account _account;
  std::deque<base::Frame> _received;
  bool _isOpen = true;
  int _session;
};

}  // namespace support
