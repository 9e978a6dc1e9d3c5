#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Frame.h"
#include "schema/Messages.h"

namespace standin {

using SessionId = int;

// The way back to one client, whatever carries it.
struct Link {
  std::function<void(const base::Frame&)> send;
  std::function<void()> close;
  // The address that the client connects from; empty for one in the server's own process.
  std::string peer;
};

// The open connections and who is logged in on them. Nothing leaves before `commit`.
class Sessions {
public:
  SessionId open(Link link);
  void forget(SessionId session) { _sessions.erase(session); }

  // 0 for nobody.
  int64_t playerOf(SessionId session) const;
  // Empty for a session that has gone.
  std::string peerOf(SessionId session) const;
  std::optional<SessionId> sessionOf(int64_t player) const;
  std::vector<int64_t> onlinePlayers() const;
  void setPlayer(SessionId session, int64_t player) { _sessions.at(session).player = player; }

  template <class M>
  void send(SessionId session, const M& message) {
    send(session, schema::PbMsgId<M>, message);
  }
  void send(SessionId session, int messageId, const schema::Message& message);
  void hangUp(SessionId session) { _outbox.push_back({session, std::nullopt}); }

  void commit();
  void rollBack();

private:
  struct Session {
    Link link;
    int64_t player = 0;
    int64_t committedPlayer = 0;
  };
  struct Letter {
    SessionId session;
    std::optional<base::Frame> frame;  // Without one the connection is closed.
  };

  std::map<SessionId, Session> _sessions;
  std::vector<Letter> _outbox;
  SessionId _lastSession = 0;
};

}  // namespace standin
