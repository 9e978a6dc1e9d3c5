#pragma once

#include <gmock/gmock.h>
#include <google/protobuf/message.h>

#include "base/DeviceTime.h"
#include "base/Files.h"
#include "base/Random.h"
#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/config/GameInitConfig.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "shell/device/ChannelManager.h"
#include "shell/store/CredentialStore.h"
#include "shell/store/KeyValueStore.h"
#include "support/base/FakeDevice.h"
#include "support/base/Folders.h"
#include "support/base/LogWatch.h"
#include "support/core/FakeActionQueue.h"

namespace support {

// Fills a message from protobuf's text format. Throws on a mistake.
void parseInto(const std::string& text, schema::Message& message);

template <class M>
M parse(const std::string& text) {
  M message;
  parseInto(text, message);
  return message;
}

// The client's core with the game's real tables and texts, on a stopped clock; the test plays the server.
class CoreTest : public testing::Test, public base::Owner {
protected:
  // Wednesday, 10 June 2026, at noon in the server's zone and the device's.
  static constexpr int64_t kStartTime = 1781064000;

  CoreTest();

  // Delivers an event, or a message in its encoded form, at once.
  void receiveEvent(shell::NetAction action, int messageId = 0, std::string body = {});
  template <class M>
  void receive(const M& message) {
    receiveEvent(shell::NetAction::ON_RECV_GAME_MESSAGE, schema::PbMsgId<M>, message.SerializeAsString());
  }
  // `receive<proto::LoginResult>("state: Ok player_id: 7")`
  template <class M>
  void receive(const std::string& text = {}) {
    receive(parse<M>(text));
  }

  // The messages of this type that were sent since the last call, oldest first.
  template <class M>
  std::vector<M> takeSent() {
    std::vector<M> messages;
    for (const auto& body : takeSentBodies(schema::PbMsgId<M>)) messages.emplace_back().ParseFromString(body);
    return messages;
  }
  // How many requests of this kind were made since the last call.
  int takeRequests(shell::NetAction action);

  // Adds or replaces a row for this test: `putRow<cfg::UnitConfig>("id: 1 name: '关羽'")`.
  template <class Row>
  void putRow(const std::string& text) {
    auto row = std::make_unique<Row>();
    parseInto(text, *row);
    putRow(std::move(row));
  }
  void putRow(std::unique_ptr<schema::Message> row);
  template <class Row>
  void clearTable() {
    tableOf(Row::default_instance()).clear();
  }

  // Runs frames for that long.
  void advance(double seconds);
  // Jumps to a time on the server's wall clock, without running frames.
  void setServerTime(int yyyymmdd, int hour = 0, int minute = 0, int second = 0);

  LogWatch log;
  base::DeviceTime deviceTime;
  base::Random random{1};
  base::Files files{contentFolder()};
  FakeDevice device;
  shell::ChannelManager channels;
  shell::KeyValueStore keyValues;
  shell::CredentialStore credentials;
  FakeActionQueue queue;

private:
  std::vector<std::string> takeSentBodies(int messageId);
  schema::RowIndex& tableOf(const schema::Message& row);

  std::vector<std::unique_ptr<schema::Message>> _ownRows;
  client::GameInitConfig _settings;
  client::AllConfig _config;
  client::Localization _localization;
  client::Clock _clock;
  engine::NotificationCenter _notifications;
  client::Net _net{queue};
  engine::Scheduler _scheduler;
};

}  // namespace support
