/*
 * Holds one player's record and works out what the client has not been told yet. Copies of the
 * state and daily data as last told are compared with the present ones; takeSync writes the
 * differences and then renews the copies, so the same change is not reported twice. The push
 * methods build on this for news that the server sends by itself.
 */
#include "standin/player/Player.h"

#include <algorithm>

#include "standin/core/Game.h"
#include "standin/player/CardLevels.h"
#include "standin/player/SyncWriter.h"

namespace standin {

Player::Player(Game& game, int64_t id, const std::string& user) : _game(game) {
  _record.set_user(user);
  state().set_id(id);
}

bool Player::isOnline() const { return _game.sessions().sessionOf(id()).has_value(); }

proto::RelationRecord Player::relationRecord() const {
  proto::RelationRecord relation;
  relation.set_id(id());
  relation.set_name(name());
  relation.set_level(level());
  relation.set_avatar(common().avatar());
  relation.set_is_on_line(isOnline());
  relation.set_vip_level(vipLevel());
  relation.set_vip_exp(common().vip_exp());
  relation.set_last_logout_time(_record.last_logout_time());
  // The card lent for friends' tower fights.
  const int lent = state().bable_info().helper_card_id();
  const auto& cards = state().card().card();
  // 0 stands for no card lent. If the lent card is no longer owned, help_info stays unset.
  if (const auto card = std::ranges::find(cards, lent, &proto::Card::id); lent > 0 && card != cards.end()) {
    relation.mutable_help_info()->set_card_config_id(card->config_id());
    relation.mutable_help_info()->set_card_level(levelOf(*card));
  }
  return relation;
}

int Player::nextInstanceId() {
  // One counter serves cards, equipment and stacks. A new record starts at 0, so the first id is 1
  // and 0 stays free to mean none.
  _record.set_last_instance_id(_record.last_instance_id() + 1);
  return _record.last_instance_id();
}

// Without a session the message is dropped, not kept for later.
void Player::send(int messageId, const schema::Message& message) const {
  if (const auto session = _game.sessions().sessionOf(id()))
    _game.sessions().send(*session, messageId, message);
}

proto::ClientSync Player::takeSync() {
  proto::ClientSync sync;
  writeStateChanges(_toldState, state(), sync);
  writeDailyChanges(_toldDaily, daily(), sync);
  *sync.mutable_common() = common();
  markTold();
  return sync;
}

void Player::load(const std::string& bytes) {
  // Read before parsing, which overwrites the whole record and the id with it.
  const int64_t storedId = id();
  // A record that reads but names another player, as an empty one does, is as damaged as one that does not.
  if (!_record.ParseFromString(bytes) || id() != storedId)
    throw std::runtime_error(fmt::format("player {} is damaged", storedId));
  _parts.load(_record.parts());
  // Otherwise the next sync would list the differences between the old copies and the loaded
  // record.
  if (isOnline()) markTold();
}

std::string Player::save() {
  *_record.mutable_parts() = _parts.save();
  return _record.SerializeAsString();
}

bool Player::beginDay(int64_t day) {
  // has_day tells a record that never began a day from one whose day is 0. Any other day counts as
  // new, an earlier one too.
  if (_record.has_day() && _record.day() == day) return false;
  _record.set_day(day);
  return true;
}

void Player::markTold() {
  _toldState = state();
  _toldDaily = daily();
}

void Player::pushFullState() {
  send(state());
  markTold();
}

void Player::pushNewDay() {
  if (!isOnline()) return;
  proto::InstanceRefresh refresh;
  *refresh.mutable_client() = takeSync();
  *refresh.mutable_client()->mutable_changed_information() = daily();
  // The daily data went in whole after takeSync, replacing the mere differences that it had
  // written there.
  send(refresh);
}

void Player::pushUntoldChanges() {
  if (!isOnline()) return;
  proto::ClientSync changes;
  writeStateChanges(_toldState, state(), changes);
  // Has to be found out before takeSync, which renews the told copies and fills in `common` even
  // when nothing has changed.
  const bool onlyDaily = changes.ByteSizeLong() == 0;

  // The daily reset's message is the only push that can carry a sync.
  proto::InstanceRefresh refresh;
  *refresh.mutable_client() = takeSync();
  if (!onlyDaily) {
    send(refresh);
  } else if (refresh.client().has_changed_information()) {
    // With only daily changes, that part goes out alone; with no changes at all, nothing is sent.
    send(refresh.client().changed_information());
  }
}

}  // namespace standin
