/*
 * Talks to the server by direct calls, with no transport between them. The session's callbacks
 * queue the frames that arrive and note when it closes; send parses text into a message and hands
 * over its bytes, and the take methods empty the queue. Nothing here waits, so ask finds only a
 * reply that has arrived by the time send returns.
 */
#include "support/standin/StandinClient.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "schema/PbRegist.h"
#include "standin/Server.h"

namespace support {

// The queue and the flag are declared before _session, so they exist when open first calls back.
StandinClient::StandinClient(StandinHost& host, std::string peer)
    : _host(host),
      _session(host.server().open({[this](const base::Frame& frame) { _received.push_back(frame); },
                                   [this] { _isOpen = false; }, std::move(peer)})) {}

StandinClient::StandinClient(StandinHost& host, const players::Preset& preset) : StandinClient(host) {
  logIn(host.createAccount(preset));
  _received.clear();
}

StandinClient::~StandinClient() { _host.server().close(_session); }

void StandinClient::logIn(const StandinHost::Account& account) {
  _account = account;
  const auto pass = _host.passFor(account);
  send<proto::Login>(
      fmt::format("property: Force name: '{}' key: '{}' sign: '{}'", pass.user, pass.key, pass.sign));
}

std::vector<std::string> StandinClient::takeNames() {
  std::vector<std::string> names;
  for (const auto& frame : std::exchange(_received, {})) {
    names.emplace_back(schema::PbRegist::namesById().at(frame.messageId));
  }
  return names;
}

void StandinClient::send(int messageId, const std::string& text) {
  const auto message = schema::PbRegist::create(messageId);
  // A failed assertion leaves only this function, so after bad text the caller goes on without
  // having sent anything.
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, message.get())) << text;
  _host.server().receive(_session, {messageId, _account.playerId, message->SerializeAsString()});
}

void StandinClient::takeInto(int messageId, schema::Message& message) {
  // Searches from the oldest frame; messages of other types keep their place in the queue.
  const auto frame = std::ranges::find(_received, messageId, &base::Frame::messageId);
  if (frame == _received.end() || !message.ParseFromString(frame->body)) {
    throw std::runtime_error("no " + message.GetTypeName() + " has arrived");
  }
  _received.erase(frame);
}

}  // namespace support
