/*
 * Copies the fields of an arena record over the player's own; _isAttacker is not among them, so an
 * update leaves it as set.
 */
#include "client/model/arena/ArenaPlayer.h"

#include "protocol/arena.pb.h"

namespace client {

void ArenaPlayer::update(const proto::PVPArenaBase& record) {
  _id = record.player();
  _name = record.name();
  _level = record.level();
  _score = record.score();
  _keepWin = record.keepwin();
  _maxWin = record.maxwin();
  _searchTime = record.search();
  _rank = record.rank();
  _headId = record.head();
}

}  // namespace client
