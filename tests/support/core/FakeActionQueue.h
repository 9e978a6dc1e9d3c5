/*
 * Keeps the client's outgoing requests for the test to inspect and hands it the events the test
 * has queued, with no network between them. Setting up a server only records its address.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "shell/net/ActionQueue.h"

namespace support {

// An action queue whose far end is the test.
struct FakeActionQueue : shell::ActionQueue {
  struct Request {
    shell::NetAction action;
    int messageId;
    int64_t playerId;
    std::string body;
  };

  std::vector<Request> requests;
  // Taken from the front, one for each pump; an event pushed to the front therefore overtakes the
  // others.
  std::deque<shell::NetEvent> events;
  std::string loginServer;  // "address:port"
  std::string gameServer;

  void c_send_action(shell::NetAction action, int messageId, int64_t playerId, std::string body) override {
    requests.push_back({action, messageId, playerId, std::move(body)});
  }
  std::optional<shell::NetEvent> c_pump_action() override {
    // An empty queue answers with nothing, which is how the caller learns that no event is left.
    if (events.empty()) return std::nullopt;
    const auto event = events.front();
    events.pop_front();
    return event;
  }
  bool c_has_waiting_message(int messageId) override {
    return std::ranges::any_of(events, [&](const shell::NetEvent& event) {
      // Other kinds of event do not count, even with the same messageId.
      return event.action == shell::NetAction::ON_RECV_GAME_MESSAGE && event.messageId == messageId;
    });
  }
  void c_setup_login_server(const std::string& address, int port) override {
    loginServer = address + ":" + std::to_string(port);
  }
  void c_setup_game_server(const std::string& address, int port) override {
    gameServer = address + ":" + std::to_string(port);
  }
};

}  // namespace support
