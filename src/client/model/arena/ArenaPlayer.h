/*
 * Keeps its own copy of one player's arena record, so the protocol message need not outlive the
 * call that passes it in. The constructor fills the copy through update, which can be called again
 * to overwrite it with a newer record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class PVPArenaBase;
}

namespace client {

// One player's arena record.
class ArenaPlayer {
public:
  explicit ArenaPlayer(const proto::PVPArenaBase& record) { update(record); }

  void update(const proto::PVPArenaBase& record);

  int64_t getId() const { return _id; }
  const std::string& getName() const { return _name; }
  int getLevel() const { return _level; }
  int getScore() const { return _score; }
  int getKeepWin() const { return _keepWin; }
  int getMaxWin() const { return _maxWin; }
  // Searches used.
  int getSearchTime() const { return _searchTime; }
  // The tier: a row of the arena_rank table.
  int getRank() const { return _rank; }
  // A unit's root; 0 for none.
  int getHeadId() const { return _headId; }

  bool getIsAttacker() const { return _isAttacker; }
  // Has to be set by the caller, as update does not touch it; until then it is false.
  void setIsAttacker(bool isAttacker) { _isAttacker = isAttacker; }

private:
  int64_t _id = 0;
  std::string _name;
  int _level = 0;
  int _score = 0;
  int _keepWin = 0;
  int _maxWin = 0;
  int _searchTime = 0;
  int _rank = 0;
  int _headId = 0;
  bool _isAttacker = false;
};

}  // namespace client
