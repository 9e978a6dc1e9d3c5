#pragma once

#include "protocol/player.pb.h"
#include "protocol/sync.pb.h"
#include "standin/player/Deeds.h"
#include "standin/player/Inventory.h"
#include "standin/player/Treasury.h"
#include "standin/record.pb.h"
#include "standin/storage/Parts.h"

namespace standin {

class Game;

// One player's record. The client's copy of `state` and `daily` follows them by itself: a change goes out
// with the next sync or, failing that, as a push when the transaction ends.
class Player {
public:
  Player(Game& game, int64_t id, const std::string& user);
  Player(const Player&) = delete;

  int64_t id() const { return state().id(); }
  const std::string& user() const { return _record.user(); }
  const std::string& name() const { return state().nick_name(); }
  int level() const { return common().level(); }
  int vipLevel() const { return common().vip_level(); }
  bool isOnline() const;

  proto::PlayerBaseInformation& state() { return *_record.mutable_state(); }
  const proto::PlayerBaseInformation& state() const { return _record.state(); }
  proto::SyncCommon& common() { return *state().mutable_common(); }
  const proto::SyncCommon& common() const { return state().common(); }
  proto::PlayerDailyChangedInformation& daily() { return *_record.mutable_daily(); }
  const proto::PlayerDailyChangedInformation& daily() const { return _record.daily(); }
  // The counters that are cleared at midnight.
  proto::UpdateRefreshDailyInformation& today() { return *daily().mutable_refresh(); }

  // What a feature keeps about the player, and the client never sees.
  template <class Part>
  Part& part() {
    return _parts.get<Part>();
  }
  template <class Part>
  const Part& part() const {
    return _parts.get<Part>();
  }

  Treasury treasury() { return Treasury(*this); }
  Inventory inventory() { return Inventory(*this); }
  Deeds deeds() { return Deeds(*this); }
  Game& game() const { return _game; }

  // As friends, guilds and chat show the player.
  proto::RelationRecord relationRecord() const;
  int nextInstanceId();

  // A player who is offline misses it.
  template <class M>
  void send(const M& message) const {
    send(schema::PbMsgId<M>, message);
  }
  void send(int messageId, const schema::Message& message) const;
  // What the client has not been told yet; from now on it counts as told.
  proto::ClientSync takeSync();

private:
  friend class Doorman;
  friend class Game;
  friend class Players;

  void load(const std::string& bytes);
  std::string save();
  // False when that day has already begun.
  bool beginDay(int64_t day);
  void markTold();
  void pushFullState();
  void pushNewDay();
  void pushUntoldChanges();

  Game& _game;
  record::Player _record;
  Parts _parts;
  proto::PlayerBaseInformation _toldState;
  proto::PlayerDailyChangedInformation _toldDaily;
};

}  // namespace standin
