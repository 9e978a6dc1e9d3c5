/*
 * Sets up the client's models and feeds them server messages written as protobuf text. The
 * constructor builds the hub, logIn delivers a login's messages, and sync applies changes after
 * it. logIn also keeps the common record, on which common() later bases its text.
 */
#include "support/model/ModelTest.h"

#include "client/model/package/Package.h"
#include "protocol/login.pb.h"
#include "protocol/player.pb.h"

namespace support {
namespace {

constexpr char kFullState[] = R"(
  nick_name: "玄德"
  common {
    level: 50 money: 1000 coin: 100000 score: 1 avatar: 120502
    limit { max_active_card_bag_size: 8 max_item_bag_size: 100 max_backup_card_bag_size: 100
            max_equipment_bag_size: 100 }
  })";

}  // namespace

ModelTest::ModelTest() { restart(); }

void ModelTest::restart() { _hub.emplace().init(); }

void ModelTest::logIn(const std::string& fullState) {
  auto state = parse<proto::PlayerBaseInformation>(kFullState);
  state.set_id(kPlayerId);
  state.mutable_common()->mutable_statics()->set_character_create_time(kStartTime - 30 * base::kDay);
  // Merging overrides single fields and appends to repeated ones, so "common { level: 5 }" keeps
  // the 100000 coins. It comes after the defaults, so a test can replace the id too.
  state.MergeFrom(parse<proto::PlayerBaseInformation>(fullState));
  _common = state.common().ShortDebugString();

  receive<proto::LoginResult>("state: Ok player_id: " + std::to_string(state.id()));
  receive<proto::PlayerDailyChangedInformation>("spirit { current: 100 } command { current: 10 }");
  receive(state);
  prompts.hideLoading();  // The queries that follow a login stay unanswered here.
}

void ModelTest::sync(const std::string& clientSync) {
  client::package().parseClientSyncMsg(parse<proto::ClientSync>(clientSync));
}

std::string ModelTest::common(const std::string& changes) const {
  auto record = parse<proto::SyncCommon>(_common);
  record.MergeFrom(parse<proto::SyncCommon>(changes));
  return record.ShortDebugString();
}

const int& ModelTest::countPosts(const engine::NotificationCenter::Topic& topic) {
  // A deque keeps references to its elements valid when it grows at the end, so earlier counters
  // still work.
  int& count = _counters.emplace_back();
  engine::notifications().observe(topic, this, [&count] { ++count; });
  return count;
}

}  // namespace support
