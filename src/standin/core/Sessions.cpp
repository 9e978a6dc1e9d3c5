/*
 * Keeps the open connections and an outbox of what is to be sent on them. Sends and hang-ups only
 * queue; `commit` delivers them in order and confirms the logins, while `rollBack` drops them and
 * restores the players of the last commit.
 */
#include "standin/core/Sessions.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "schema/PbRegist.h"

namespace standin {

SessionId Sessions::open(Link link) {
  // The counter rises before use, so ids start at 1 and a forgotten session's id is not handed out
  // again.
  _sessions[++_lastSession] = {std::move(link)};
  return _lastSession;
}

int64_t Sessions::playerOf(SessionId session) const {
  const auto found = _sessions.find(session);
  return found == _sessions.end() ? 0 : found->second.player;
}

std::string Sessions::peerOf(SessionId session) const {
  const auto found = _sessions.find(session);
  return found == _sessions.end() ? std::string() : found->second.link.peer;
}

std::optional<SessionId> Sessions::sessionOf(int64_t player) const {
  for (const auto& [id, session] : _sessions) {
    if (session.player == player) return id;
  }
  return std::nullopt;
}

std::vector<int64_t> Sessions::onlinePlayers() const {
  std::vector<int64_t> players;
  for (const auto& [id, session] : _sessions) {
    if (session.player != 0) players.push_back(session.player);
  }
  return players;
}

// No client would read a frame past the limit: what would need one is refused whole, by the transaction that
// this throws out of.
void Sessions::send(SessionId session, int messageId, const schema::Message& message) {
  std::string body = schema::PbRegist::pack(messageId, message);
  if (body.size() > base::Frame::kMaxBodyBytes) {
    throw std::length_error(
        fmt::format("{} would take {} bytes, past the frame's limit", message.GetTypeName(), body.size()));
  }
  // The frame carries the player logged in at this moment, so a later `setPlayer` does not alter
  // what is queued.
  _outbox.push_back({session, base::Frame{messageId, playerOf(session), std::move(body)}});
}

void Sessions::commit() {
  for (auto& [id, session] : _sessions) session.committedPlayer = session.player;
  // The outbox is emptied before delivery, so anything that a link's callback queues waits for the
  // next commit.
  for (const Letter& letter : std::exchange(_outbox, {})) {
    const auto found = _sessions.find(letter.session);
    // Letters queued behind a hang-up are dropped here, as the session has left the map.
    if (found == _sessions.end()) continue;
    if (letter.frame) {
      found->second.link.send(*letter.frame);
    } else {
      // The session leaves the map before its link closes, so a `forget` from within `close` finds
      // nothing to erase.
      _sessions.extract(found).mapped().link.close();
    }
  }
}

void Sessions::rollBack() {
  _outbox.clear();
  for (auto& [id, session] : _sessions) session.player = session.committedPlayer;
}

}  // namespace standin
