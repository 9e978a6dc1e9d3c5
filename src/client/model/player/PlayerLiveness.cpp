/*
 * Builds one liveness item for each task type from config and replays the server's progress on it.
 * initLiveness wipes the object, builds the items and only then applies progress, because
 * setLivenessItem ignores a type that has no item yet.
 */
#include "client/model/player/PlayerLiveness.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "config/liveness.pb.h"
#include "protocol/player_state.pb.h"

namespace client {

void PlayerLiveness::initLiveness(const proto::LivenessState& state) {
  *this = {};
  buildItems();
  _dayPoints = state.point();
  _weekPoints = state.week_point();
  _lastWeekPoints = state.last_week_point();
  _weekAwardFlag = state.week_point_is_get();
  for (const auto& progress : state.liveness()) {
    if (progress.has_type()) setLivenessItem(progress.type(), progress.var());
  }
  for (const auto& award : state.awrd_info()) setLivenessAwardInfo(award.award_id(), award.is_get());
}

void PlayerLiveness::buildItems() {
  LivenessItem* item = nullptr;
  for (const auto& row : AllConfig::liveness()) {
    // Rows of one type must stand together, first step first; a type that came up again later
    // would start its item anew.
    if (!item || item->iType != row.type()) {
      item = &_items[row.type()];
      *item = {.iType = row.type(), .desc = row.desciption(), .id = row.id(), .countsMax = row.count()};
    }
    ++item->totalCounts;
    _dayTotal += row.value();
  }
}

void PlayerLiveness::setLivenessItem(int type, int progress) {
  const auto found = _items.find(type);
  if (found == _items.end() || progress <= 0) return;
  LivenessItem& item = found->second;
  // With steps needing 1, 3 and 5, a progress of 3 passes two, adds their values and leaves id on
  // the third. Repeating the call adds nothing, since id has moved on.
  while (item.id > 0 && item.countsMax <= progress) {
    const auto& step = AllConfig::liveness().at(item.id);
    item.gainedVal += step.value();
    item.id = step.next_liveness();
    if (item.id > 0) item.countsMax = AllConfig::liveness().at(item.id).count();
  }
  item.counts = std::min(progress, item.totalCounts);
}

void PlayerLiveness::setLivenessAwardInfo(int award, int flag) {
  if (isAward(award)) _awardFlags[award - 1] = flag;
}

}  // namespace client
