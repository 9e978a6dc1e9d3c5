/*
 * Sets up the client's core on a clock that the test moves, feeds it server events and collects
 * what it sends. Requests stay in the queue until a take function removes them, so each is seen
 * once.
 */
#include "support/core/CoreTest.h"

#include <google/protobuf/text_format.h>

namespace support {

void parseInto(const std::string& text, schema::Message& message) {
  if (!google::protobuf::TextFormat::ParseFromString(text, &message)) {
    throw std::invalid_argument("not a " + message.GetTypeName() + ": " + text);
  }
}

CoreTest::CoreTest() {
  deviceTime.set(kStartTime);
  deviceTime.setZoneShift(8 * base::kHour);
  client::loadConfiguration();
  _localization.init();
  _net.loop();
}

void CoreTest::receiveEvent(shell::NetAction action, int messageId, std::string body) {
  // Put in front, so that it is pumped before events already waiting.
  queue.events.push_front({action, messageId, std::move(body)});
  base::guarded([this] { _net.pump(); });
  _scheduler.endFrame();
}

std::vector<std::string> CoreTest::takeSentBodies(int messageId) {
  std::vector<std::string> bodies;
  std::erase_if(queue.requests, [&](const auto& request) {
    if (request.messageId == messageId) bodies.push_back(request.body);
    return request.messageId == messageId;
  });
  return bodies;
}

int CoreTest::takeRequests(shell::NetAction action) {
  return static_cast<int>(
      std::erase_if(queue.requests, [&](const auto& request) { return request.action == action; }));
}

schema::RowIndex& CoreTest::tableOf(const schema::Message& row) {
  std::string name = row.GetDescriptor()->name();
  // Cuts the type's name at its last "Config" and lowers the rest: UnitConfig becomes "unit".
  name.resize(name.rfind("Config"));
  for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
  return *_config.findTable(name);
}

void CoreTest::putRow(std::unique_ptr<schema::Message> row) {
  const auto* key = row->GetDescriptor()->FindFieldByNumber(1);
  // Field 1 is the row's key, and reflection needs the getter that matches its width.
  const bool isWide = key->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT64;
  const auto* values = row->GetReflection();
  tableOf(*row).put(isWide ? values->GetInt64(*row, key) : values->GetInt32(*row, key), row.get());
  // The table was given a bare pointer, so the row is kept alive here.
  _ownRows.push_back(std::move(row));
}

void CoreTest::advance(double seconds) {
  const double frame = _scheduler.frameInterval();
  // Rounds to whole frames: 1 s at 0.4 s a frame runs 3 frames for 2.5.
  for (auto frames = std::lround(seconds / frame); frames > 0; --frames) {
    deviceTime.advance(frame);
    _scheduler.update(frame);
    _scheduler.endFrame();
  }
}

void CoreTest::setServerTime(int yyyymmdd, int hour, int minute, int second) {
  const int64_t target =
      client::Clock::getTimeByDate(yyyymmdd) + hour * base::kHour + minute * base::kMinute + second;
  // Shifts the device's clock by what the server's time lacks, which keeps the difference between
  // the two.
  deviceTime.set(static_cast<double>(deviceTime.now() + target - _clock.getCurServerTime()));
}

}  // namespace support
