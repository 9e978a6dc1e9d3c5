/*
 * Translates link events into the client's `NetEvent`s. Requests queue their own progress events
 * at once, and `c_pump_action` polls the transport only when that queue is empty. A link field of
 * 0 means no link, and replacing or closing a link makes its leftover events match nothing.
 */
#include "shell/net/ServerConnection.h"

#include <algorithm>

#include "base/Log.h"

namespace shell {

using enum NetAction;

ServerConnection::~ServerConnection() {
  close(_loginLink);
  close(_gameLink);
}

void ServerConnection::c_send_action(NetAction action, int messageId, int64_t playerId, std::string body) {
  switch (action) {
    case REQ_CONNECT_LOGIN_SERVER:
      close(_loginLink);
      _loginLink = _transport.open(_loginServer);
      return _events.push_back({ON_CONNETING_LOGIN_SERVER});
    case REQ_CONNECT_GAME_SERVER:
      close(_gameLink);
      _isGameLinkOpen = false;
      _gameLink = _transport.open(_gameServer);
      return _events.push_back({ON_CONNETING_GAME_SERVER});
    case REQ_SEND_GAME_MESSAGE:
      // The flag rises only when the link's Opened event has been pumped, so messages sent right
      // after the connect request are dropped.
      if (!_isGameLinkOpen) return base::log::debug("Not connected: message {} is dropped", messageId);
      return _transport.send(_gameLink, {messageId, playerId, std::move(body)});
    case REQ_DISCONNECT: return disconnect();
    default: base::log::error("Action {} is not a request", static_cast<int>(action));
  }
}

std::optional<NetEvent> ServerConnection::c_pump_action() {
  // It loops because a polled event may queue nothing, such as the login link's Opened or a report
  // from an abandoned link.
  while (_events.empty()) {
    auto event = _transport.poll();
    if (!event) return std::nullopt;
    // What an abandoned link still reports matches neither.
    if (event->link == _loginLink) {
      onLoginEvent(std::move(*event));
    } else if (event->link == _gameLink) {
      onGameEvent(std::move(*event));
    }
  }
  NetEvent event = std::move(_events.front());
  _events.pop_front();
  return event;
}

bool ServerConnection::c_has_waiting_message(int messageId) {
  const auto isIt = [&](const NetEvent& event) {
    return event.action == ON_RECV_GAME_MESSAGE && event.messageId == messageId;
  };
  // A message may already be translated or still wait in the transport, so both queues are
  // searched.
  return std::ranges::any_of(_events, isIt) ||
         (_gameLink != 0 && _transport.hasWaiting(_gameLink, messageId));
}

void ServerConnection::onLoginEvent(LinkEvent event) {
  if (event.kind == LinkEvent::Kind::Opened) return;
  // The first frame ends the login link, so a Closed that follows it is not reported as a failure.
  close(_loginLink);
  const bool answered = event.kind == LinkEvent::Kind::Received;
  _events.push_back({answered ? ON_CONNETED_LOGIN_SERVER : ON_CONNETING_LOGIN_SERVER_FAILED,
                     event.frame.messageId, std::move(event.frame.body)});
}

void ServerConnection::onGameEvent(LinkEvent event) {
  switch (event.kind) {
    case LinkEvent::Kind::Opened: _isGameLinkOpen = true; return _events.push_back({ON_CONNETED_GAME_SERVER});
    case LinkEvent::Kind::Received:
      return _events.push_back({ON_RECV_GAME_MESSAGE, event.frame.messageId, std::move(event.frame.body)});
    case LinkEvent::Kind::Closed:
      close(_gameLink);
      // The old value tells a lost connection from one that never opened.
      const bool wasOpen = std::exchange(_isGameLinkOpen, false);
      return _events.push_back(
          {wasOpen ? ON_DISCONNECTED_FROM_GAME_SERVER : ON_CONNETING_GAME_SERVER_FAILED});
  }
}

void ServerConnection::disconnect() {
  close(_loginLink);
  close(_gameLink);
  // Giving up a connection that has not opened yet yields no events.
  if (!std::exchange(_isGameLinkOpen, false)) return;
  _events.push_back({ON_DISCONNECTING_FROM_GAME_SERVER});
  // Queued here because the link is already forgotten, and a Closed from it would be ignored.
  _events.push_back({ON_DISCONNECTED_FROM_GAME_SERVER});
}

void ServerConnection::close(LinkId& link) {
  // The field is zeroed before the transport is called, so a second close does nothing.
  if (link != 0) _transport.close(std::exchange(link, 0));
}

}  // namespace shell
